#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Broken, odd and misnamed picture files of every kind the program shows, made in code. Each is
// named by its fault; its ending is what the program sees.
namespace CorruptPictures {

enum class Shows
{
    Picture,
    Placeholder,
    // The stock movie or sound picture in both thumbnail views.
    StockPicture
};

struct Sample
{
    QString name;
    QByteArray bytes;
    // What loading the file gives.
    Shows shows;
};

QList<Sample> All();
// Broken movies and sound files: none yields a frame or a cover.
QList<Sample> BrokenMedia();

} // namespace CorruptPictures
