#pragma once

#include <QString>

// A FAT file system image mounted through FUSE in a folder of the test, as a
// memory stick is where no kernel driver serves it: it keeps no owner, mode
// or access list, and has no unnamed files. Mounted by the user the process
// runs as (a user's own mount reports every file as root's); unmounted when
// it goes.
class FatThroughFuse
{
public:
    explicit FatThroughFuse(const QString &folder);
    ~FatThroughFuse();
    FatThroughFuse(const FatThroughFuse &) = delete;
    FatThroughFuse &operator=(const FatThroughFuse &) = delete;

    bool mounted() const { return m_mounted; }
    QString path() const { return m_mountPoint; }

    // Whether this system has the FUSE device and the tools for the image.
    static bool toolsThere();

private:
    bool isFuse() const;
    QString m_image;
    QString m_mountPoint;
    bool m_mounted = false;
};
