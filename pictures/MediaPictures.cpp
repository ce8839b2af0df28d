/*
 * Chooses a movie's frame or a sound file's cover by the file's kind, and stamps the matching
 * badge over it while keeping the decoder's natural size. Any other path, or a decoder giving
 * nothing, yields an empty Picture.
 */
#include "pictures/MediaPictures.h"

#include "pictures/MediaMarks.h"
#include "pictures/MovieFrame.h"
#include "pictures/SoundCover.h"
#include "services/FileKinds.h"
#include "services/TextServices.h"

Picture MediaPicture(const QString& path, QSize bound)
{
    const QString trimmed = TrimSpaces(path);
    // A ".DAT" is as often no movie at all.
    if (IsMovieFile(trimmed) && KindSuffix(trimmed) != QLatin1String(".DAT")) {
        const Picture frame = MovieFrame(trimmed, bound);
        return frame.isEmpty() ? frame : Picture(WithFilmMark(frame.image()), frame.naturalSize());
    }
    if (IsSoundFile(trimmed)) {
        const Picture cover = SoundCover(trimmed, bound);
        return cover.isEmpty() ? cover : Picture(WithNoteMark(cover.image()), cover.naturalSize());
    }
    return {};
}
