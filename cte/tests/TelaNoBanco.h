#pragma once
// The CT-e screens' tests on the in-process server over SQLite or a fresh PostgreSQL database
// (each test its own), JOAO of branch 01 logged in, the messages recorded. A fixture derives,
// names its database prefix, and calls this SetUp first (returning when the test was skipped)
// and this TearDown last.

#include "cte/tests/ServidorNoBanco.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"

namespace cv::cte::teste {

class TelaNoBanco : public ServidorNoBanco {
protected:
    using ServidorNoBanco::ServidorNoBanco;

    void SetUp() override
    {
        ServidorNoBanco::SetUp();
        if (IsSkipped())
            return;
        shell::TConfig &c = shell::Config();
        c.Login = QStringLiteral("JOAO");
        c.Filial = QStringLiteral("01");
    }
    // The DACTE screens' session: layout vm200, portrait.
    static void sessaoDoDacte()
    {
        shell::TConfig &c = shell::Config();
        c.VersaoManualCTe = QStringLiteral("vm200");
        c.TipoDeImpressao = QStringLiteral("Retrato");
    }

    test::TemporaryHome home;
    ui::RecordingMessageSink mensagens;
};

} // namespace cv::cte::teste
