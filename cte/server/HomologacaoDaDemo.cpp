#include "cte/server/HomologacaoDaDemo.h"

#include "appserver/DbService.h"
#include "appserver/Modules.h"
#include "appserver/db/Database.h"
#include "appserver/db/Schema.h"
#include "cte/server/ConfiguracaoDoCTe.h"
#include "platform/os/InstallFolder.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <cstdio>

namespace cv::cte::server {

namespace {

QByteArray leArquivo(const QString &arquivo)
{
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

QStringList preparaDemoParaHomologacao(db::Connection &c, const QString &instalacao)
{
    const QDir pasta(instalacao);
    const QString nome = QStringLiteral("certificado-demonstracao.pfx");
    // the copy the workstations open (the CT-e settings list the "Certificados" folder)
    const QString certificado = QDir::cleanPath(pasta.absoluteFilePath(QStringLiteral("Certificados/") + nome));
    const QByteArray arquivo = leArquivo(pasta.filePath(QStringLiteral("Homologacao/") + nome));
    const QString senha =
        QString::fromUtf8(leArquivo(pasta.filePath(QStringLiteral("Homologacao/certificado-demonstracao.senha")))).trimmed();
    // not a run-once seed: the installation's certificate decides, and one put there after the
    // first start prepares the branches at the next
    if (arquivo.isEmpty() || senha.isEmpty() || leArquivo(certificado) != arquivo || !db::isDemoCompanyDatabase(c))
        return {};
    QStringList preparadas;
    const auto filiais = c.query(QStringLiteral("Select Filial, Coalesce(Ambiente, '') from FILIAL order by Filial"));
    for (const auto &linha : filiais.rows) {
        const QString filial = linha.value(0).toString().trimmed();
        if (linha.value(1).toString().trimmed() == QString::fromUtf8("Produção"))
            continue;
        if (leSegredosDoCTe(c, filial).certificado != arquivo) {
            gravaSenhasDoCTe(c, filial, senha, QString());
            gravaCertificadoDoCTe(c, filial, nome, arquivo);
        }
        // a certificate kept on the server is used by the server's sender alone (its PIN never
        // reaches a workstation), so the branch sends its CT-e through the server
        c.exec(QStringLiteral("Update FILIAL set Ambiente=:A, CertificadoDigital=:C, CertificadoDigitalCaminho=:C, EnvioRemotoCte='SIM' "
                              "where Filial=:F"),
               {data::Param{QStringLiteral("A"), QString::fromUtf8("Homologação"), data::FieldType::String},
                data::Param{QStringLiteral("C"), certificado, data::FieldType::String},
                data::Param{QStringLiteral("F"), filial, data::FieldType::String}});
        preparadas << filial;
    }
    return preparadas;
}

} // namespace cv::cte::server

namespace {

void registraHomologacaoDaDemo(cv::appserver::Server &, cv::appserver::DbService *database)
{
    if (!database)
        return;
    auto c = database->database().acquire();
    cv::db::Transaction tx(*c);
    const QStringList filiais = cv::cte::server::preparaDemoParaHomologacao(*c, cv::os::installFolder());
    tx.commit();
    if (!filiais.isEmpty())
        std::fprintf(stderr, "carrovelox-server: demo branches %s issue CT-e and MDF-e in homologation with the demonstration "
                             "certificate\n", qPrintable(filiais.join(QStringLiteral(", "))));
}

} // namespace

CV_SERVER_MODULE(cte_homologacao_da_demo, registraHomologacaoDaDemo)
