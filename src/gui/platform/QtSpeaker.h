#pragma once

#include "gui/platform/Speaker.h"

class QTextToSpeech;

// The real voice: the first of Qt's text-to-speech engines (speech-dispatcher, Flite) that comes
// up with a voice and a sound device to read on. Flite comes up without a sound device but says
// so at once; speech-dispatcher says so when its service cannot be reached. Either way the engine
// is not taken, and whyNoVoice() names each engine's reason. An engine that fails later, while
// reading, is given up too (voiceLost).
class QtSpeaker final : public Speaker
{
    Q_OBJECT

public:
    explicit QtSpeaker(QObject* parent = nullptr);
    ~QtSpeaker() override;

    bool hasVoice() const override { return m_speech != nullptr; }
    QString whyNoVoice() const override { return m_whyNot; }
    void say(const QString& text) override;
    void stop() override;

private:
    QTextToSpeech* m_speech = nullptr;
    QString m_whyNot;
};
