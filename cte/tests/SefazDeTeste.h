#pragma once
// What the CT-e SEFAZ screens' tests (the batch, voiding and cancellation screens) share: a
// message sink that answers every question, the branch's homologation session, and the test
// certificate with the fake SEFAZ's CA and server list in the installation.

#include "appserver/db/Database.h"
#include "cte/tests/SefazNoServidor.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "tests/support/SefazDeTeste.h"
#include "tests/support/TestPki.h"

#include <QDir>
#include <QFile>
#include <QStringList>

namespace cv::cte::teste {

// Every message and question kept in `textos`; a question answered by `responde` ("Sim" unless
// told otherwise). With `perguntasAParte` the questions go to `perguntas` only.
class MensagensDaSefaz : public ui::MessageSink {
public:
    explicit MensagensDaSefaz(bool perguntasAParte = false) : m_perguntasAParte(perguntasAParte) { ui::setMessageSink(this); }
    ~MensagensDaSefaz() override { ui::setMessageSink(nullptr); }
    ui::MessageResult show(const ui::Message &m) override
    {
        const bool pergunta = m.buttons == ui::MessageButtons::YesNo;
        if (pergunta)
            perguntas << m.text;
        if (!pergunta || !m_perguntasAParte)
            textos << m.text;
        if (!pergunta)
            return ui::MessageResult::Ok;
        return responde ? ui::MessageResult::Yes : ui::MessageResult::No;
    }
    QStringList textos, perguntas;
    bool responde = true;

private:
    bool m_perguntasAParte;
};

// `login` at branch 01 (CNPJ 11.222.333/0001-81, SP) in homologation, layout vm200.
inline void sessaoDeHomologacao(const QString &login)
{
    shell::TConfig &c = shell::Config();
    c.Login = login;
    c.Filial = QStringLiteral("01");
    c.Ambiente = QString::fromUtf8("Homologação");
    c.VersaoManualCTe = QStringLiteral("vm200");
    c.CnpjFilial = QStringLiteral("11.222.333/0001-81");
    c.Uf = QStringLiteral("SP");
}

// The test certificate in the session; its CA and `sefaz`'s server list in the installation.
inline void certificadoParaASefaz(const QString &instalacao, test::FakeSefaz &sefaz)
{
    const test::TestPki &pki = test::testPki();
    QDir(instalacao).mkpath(QStringLiteral("Certificados"));
    QFile::copy(pki.caPem, QDir(instalacao).filePath(QStringLiteral("Certificados/ac-confiaveis.pem")));
    sefaz.writeCteServerList(QDir(instalacao).filePath(QStringLiteral("cteServidoresHom.ini")), {QStringLiteral("SP")});
    shell::TConfig &c = shell::Config();
    c.CertificadoDigital = pki.validP12;
    c.SenhaCertificado = pki.password;
}

inline void semCertificado()
{
    shell::Config().CertificadoDigital.clear();
    shell::Config().SenhaCertificado.clear();
}

} // namespace cv::cte::teste
