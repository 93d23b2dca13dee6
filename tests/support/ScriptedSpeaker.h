#pragma once

#include "gui/platform/Speaker.h"

#include <QStringList>

// A voice for tests: it has a voice or not as the test says, and records what it was asked to
// read instead of reading it. A reading stays under way until the test ends it (finish()), so
// that a test sees the program go on while the voice is still reading.
class ScriptedSpeaker final : public Speaker
{
public:
    ScriptedSpeaker(bool voice, const QString& whyNot, QObject* parent)
        : Speaker(parent)
        , m_voice(voice)
        , m_whyNot(whyNot)
    {}

    bool hasVoice() const override { return m_voice; }
    QString whyNoVoice() const override { return m_voice ? QString() : m_whyNot; }
    void say(const QString& text) override
    {
        if (!m_voice)
            return;
        said << text;
        m_reading = true;
    }
    void stop() override
    {
        m_reading = false;
        ++stops;
    }

    // Whether a reading is under way: said, and neither finished nor stopped.
    bool reading() const { return m_reading; }
    void finish() { m_reading = false; }
    // The voice fails, as a sound device that goes away does.
    void lose(const QString& why)
    {
        m_voice = false;
        m_reading = false;
        m_whyNot = why;
        emit voiceLost();
    }

    // Everything it was asked to read, in order, and how many times it was stopped.
    QStringList said;
    int stops = 0;

private:
    bool m_voice;
    bool m_reading = false;
    QString m_whyNot;
};
