#pragma once

#include <QString>

// A folder of the test, removed with all in it when the test ends, also when
// an assertion has ended it early.
class TestFolder
{
public:
    TestFolder();
    ~TestFolder();
    TestFolder(const TestFolder &) = delete;
    TestFolder &operator=(const TestFolder &) = delete;

    bool isValid() const { return !m_folder.isEmpty(); }
    QString path() const { return m_folder; }
    QString filePath(const QString &name) const { return m_folder + '/' + name; }

private:
    QString m_folder;
};
