#pragma once

#include <QObject>
#include <QString>

// A voice that reads texts aloud, for the caller's Read Aloud. The real one
// (QtSpeaker) speaks through Qt's text-to-speech; tests use their own, which records what it
// would say. Reading never blocks: say() returns at once and the voice reads on its own.
class Speaker : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~Speaker() override;

    // Whether a voice can read aloud here; when none can, why not, in the user's words.
    virtual bool hasVoice() const = 0;
    virtual QString whyNoVoice() const = 0;
    // Starts reading `text` aloud and returns at once; whatever was being read stops.
    virtual void say(const QString& text) = 0;
    // Stops reading.
    virtual void stop() = 0;

signals:
    // The voice stopped working while the program ran (its sound device went, its engine failed):
    // hasVoice() is false from now on, and whyNoVoice() says why.
    void voiceLost();
};
