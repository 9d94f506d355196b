#pragma once
// The CT-e sending screens' tests (one CT-e by e-mail, the accountant's and the takers' XML): the
// in-process server over SQLite, a loopback SMTP server that refuses one address, MASTER of
// branch 01 with the vm200 portrait DACTE, previews counted; and the message as received, read
// back. A fixture derives, names the refused address, and calls this SetUp first and this
// TearDown last.

#include "appserver/db/Database.h"
#include "cte/server/ConfiguracaoDoCTe.h"
#include "platform/data/ClientDataSet.h"
#include "platform/net/tests/FakeSmtpServer.h"
#include "platform/print/PageRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace cv::cte::teste {

struct ParteDaMensagem {
    QString cabecalho;
    QByteArray conteudo;   // decoded
};

// The parts of a multipart message as the SMTP server received it.
inline QList<ParteDaMensagem> partesDaMensagem(const QByteArray &dados)
{
    const int b = dados.indexOf("boundary=\"");
    if (b < 0)
        return {};
    const QByteArray fronteira = "--" + dados.mid(b + 10, dados.indexOf('"', b + 10) - b - 10);
    QList<ParteDaMensagem> partes;
    int inicio = dados.indexOf(fronteira, b);
    while (inicio >= 0) {
        const int fim = dados.indexOf(fronteira, inicio + fronteira.size());
        if (fim < 0)
            break;
        const QByteArray parte = dados.mid(inicio + fronteira.size(), fim - inicio - fronteira.size());
        const int corpo = parte.indexOf("\r\n\r\n");
        if (corpo >= 0)
            partes << ParteDaMensagem{QString::fromUtf8(parte.left(corpo)), QByteArray::fromBase64(parte.mid(corpo + 4).trimmed())};
        inicio = fim;
    }
    return partes;
}

// The attachments' file names and decoded contents.
inline QList<QPair<QString, QByteArray>> anexosDaMensagem(const QByteArray &dados)
{
    QList<QPair<QString, QByteArray>> anexos;
    for (const ParteDaMensagem &p : partesDaMensagem(dados)) {
        const int nome = p.cabecalho.indexOf(QStringLiteral("filename=\""));
        if (nome >= 0)
            anexos.append({p.cabecalho.mid(nome + 10, p.cabecalho.indexOf(u'"', nome + 10) - nome - 10), p.conteudo});
    }
    return anexos;
}

class EnvioPorSmtp : public ::testing::Test {
protected:
    explicit EnvioPorSmtp(const QString &recusado) : smtp{recusado} {}

    void SetUp() override
    {
        shell::TConfig &c = shell::Config();
        c.Login = QStringLiteral("MASTER");
        c.Filial = QStringLiteral("01");
        c.VersaoManualCTe = QStringLiteral("vm200");
        c.TipoDeImpressao = QStringLiteral("Retrato");
        m_previa = print::setPagePreviewHook([this](const print::PageDocument &) { ++previas; });
    }
    void TearDown() override { print::setPagePreviewHook(m_previa); }

    // Branch 01 sends through the loopback server as `usuario` (with `maisColunas` of FILIAL set
    // too); its SMTP password kept on the server.
    void contaDeEnvio(const QString &usuario, const QString &maisColunas = {})
    {
        db->exec(QStringLiteral("UPDATE FILIAL SET Smtp='127.0.0.1', Porta=:P, Usuario=:U, ExigeConexaoSegura='NAO', "
                                "EMail='cte@transportes.com.br'")
                     + maisColunas + QStringLiteral(" WHERE Filial='01'"),
                 {data::Param{QStringLiteral("P"), int(smtp.port())}, data::Param{QStringLiteral("U"), usuario}});
        cte::server::gravaSenhasDoCTe(*db, QStringLiteral("01"), QString(), QStringLiteral("segredo-smtp"));
    }

    // The numbers ("Conhecimento") a screen's CT-e list holds, in its order.
    static QStringList numerosDaLista(data::ClientDataSet &ds)
    {
        QStringList n;
        if (ds.active())
            for (ds.first(); !ds.eof(); ds.next())
                n << ds.fieldByName(QStringLiteral("Conhecimento"))->asString().trimmed();
        return n;
    }
    // A bill's column as the server stored it (`filial` narrows to a branch).
    QString colunaDoConhecimento(const char *coluna, const char *controle, const char *filial = nullptr)
    {
        QString sql = QStringLiteral("Select %1 from CONHECIMENTO where ").arg(QLatin1String(coluna));
        if (filial)
            sql += QStringLiteral("FilialLancamento='%1' and ").arg(QLatin1String(filial));
        return db->scalar(sql + QStringLiteral("Controle=:C"), {data::Param{QStringLiteral("C"), QLatin1String(controle)}})
            .toString()
            .trimmed();
    }

    net::test::FakeSmtpServer smtp;
    test::TemporaryHome home;
    test::ServerFixture f;
    db::ConnectionHandle db = f.connection();
    remote::ConnectionBroker *operacional = &f.broker(remote::identity::Operacional);
    ui::RecordingMessageSink mensagens;
    int previas = 0;

private:
    print::PagePreviewHook m_previa;
};

} // namespace cv::cte::teste
