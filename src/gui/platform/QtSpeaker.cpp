#include "gui/platform/QtSpeaker.h"

#include <QStringList>
#include <QTextToSpeech>

QtSpeaker::QtSpeaker(QObject* parent)
    : Speaker(parent)
{
    const QStringList engines = QTextToSpeech::availableEngines();
    QStringList reasons;
    for (const QString& engine : engines) {
        auto* speech = new QTextToSpeech(engine, this);
        // An engine reports what it lacks as soon as it is made: Flite without a sound device is
        // Ready but says "No audio device available", and would fail at the first reading.
        if (speech->state() != QTextToSpeech::Error &&
            speech->errorReason() == QTextToSpeech::ErrorReason::NoError &&
            !speech->availableVoices().isEmpty()) {
            m_speech = speech;
            break;
        }
        const QString reason = speech->errorString().isEmpty() ? tr("no voice") : speech->errorString();
        reasons << QStringLiteral("%1: %2").arg(engine, reason);
        delete speech;
    }
    if (!m_speech) {
        m_whyNot = engines.isEmpty()
                       ? tr("No text-to-speech engine is installed.")
                       : tr("No voice can read aloud here (%1).").arg(reasons.join(QStringLiteral("; ")));
        return;
    }
    connect(m_speech, &QTextToSpeech::errorOccurred, this,
            [this](QTextToSpeech::ErrorReason, const QString& text) {
                if (!m_speech)
                    return;
                m_whyNot = tr("The voice stopped working: %1").arg(text);
                m_speech->deleteLater();
                m_speech = nullptr;
                emit voiceLost();
            });
}

QtSpeaker::~QtSpeaker() = default;

void QtSpeaker::say(const QString& text)
{
    // Asynchronous: the engine reads on its own and this returns at once; a reading under way
    // stops first.
    if (m_speech)
        m_speech->say(text);
}

void QtSpeaker::stop()
{
    if (m_speech)
        m_speech->stop();
}
