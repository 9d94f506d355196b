#pragma once
// Tests that print on the dot-matrix text job keep what it printed instead of the preview.
#include "platform/print/TextJob.h"
#include "platform/print/TextRender.h"

#include <QList>
#include <QString>

#include <gtest/gtest.h>

namespace cv::test {

// The dot-matrix prints of a test: the set-up dialog confirmed, every closed job kept in order;
// with CV_SHOTS=<folder> the last one is also written there as a PDF, to look at.
struct ImpressosDeTexto {
    ImpressosDeTexto()
    {
        anteriorSetup = print::setTextSetupHook([](print::TextSettings &) { return true; });
        anteriorSaida = print::setTextOutputHook([this](const print::TextDocument &d) {
            documentos << d;
            return true;
        });
    }
    ~ImpressosDeTexto()
    {
        if (const QString shots = qEnvironmentVariable("CV_SHOTS"); !shots.isEmpty() && !documentos.isEmpty())
            if (const auto *t = ::testing::UnitTest::GetInstance()->current_test_info())
                print::writeTextPdf(documentos.last(), shots + u'/' + QLatin1String(t->test_suite_name()) + u'_' + QLatin1String(t->name()) + ".pdf");
        print::setTextSetupHook(anteriorSetup);
        print::setTextOutputHook(anteriorSaida);
    }
    ImpressosDeTexto(const ImpressosDeTexto &) = delete;
    ImpressosDeTexto &operator=(const ImpressosDeTexto &) = delete;

    QList<print::TextDocument> documentos;
    print::TextSetupHook anteriorSetup;
    print::TextOutputHook anteriorSaida;
};

}  // namespace cv::test
