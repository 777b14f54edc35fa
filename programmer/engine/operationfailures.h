#pragma once

#include <QString>
#include <stdexcept>

// The ways out of a chip operation besides a serial failure (SerialFailure)
// and an internal one (std::invalid_argument).

// The user cancelled the file dialog: the box is told to drop the command.
class OperationCancelled : public std::exception
{
public:
    const char *what() const noexcept override { return "cancelled"; }
};

// The user closed the busy window while the box was answering.
class OperationStopped : public std::exception
{
public:
    const char *what() const noexcept override { return "stopped"; }
};

// DSR is off when the operation begins: no box is there to take the bytes.
class NoBoxAnswers : public std::exception
{
public:
    const char *what() const noexcept override { return "no box"; }
};

// An image file could not be opened, read or written.
class FileFailure : public std::runtime_error
{
public:
    explicit FileFailure(const QString &message)
        : std::runtime_error("file failure")
        , m_message(message)
    {
    }

    // Names the file and the reason, for the user.
    QString message() const { return m_message; }

private:
    QString m_message;
};
