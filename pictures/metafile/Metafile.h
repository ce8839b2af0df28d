#pragma once

#include "pictures/Picture.h"
#include "pictures/metafile/MetafileImage.h"

#include <QByteArrayView>
#include <QString>

// Whether a file's first bytes are those of a Windows or an enhanced metafile.
bool IsMetafile(QByteArrayView head);
inline constexpr qsizetype MetafileHeadBytes = 44;

// Plays the metafile onto a picture of its natural size, or shrunk into bound (with ScaleToBound:
// exactly bound's size), transparent where it draws nothing. An empty picture when it cannot be
// shown.
Picture DecodeMetafile(const QByteArray& bytes, QSize bound, MetafileFit fit = MetafileFit::ShrinkToBound);
