/*
 * Copies the session's configuration into an MDF-e component, so that a screen can use it without
 * reading the settings itself. The certificate password is the one value that may come from the
 * server: it is fetched when the session holds none, stored in the shared configuration and then
 * handed to the component. The trip columns are independent of that setup.
 */
#include "manifests/mdfe/ComponenteDoMDFe.h"

#include "fiscaldocs/cte_mdfe/MDFe.h"
#include "fiscaldocs/cte_mdfe/CustomCTe.h"
#include "platform/os/InstallFolder.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "shell/Config.h"
#include "shell/Validacao.h"

#include <QFile>

namespace cv::manifests::mdfe {

QString logoDoEmitente()
{
    const QString pasta = os::installFolder() + QStringLiteral("/Templates/1.04/DACTE/");
    const QString logo = pasta + QStringLiteral("Logo.jpg");
    // Checked on every call, so a Logo.jpg added later is used the next time. The blank picture's
    // path is returned without checking that it exists.
    return QFile::exists(logo) ? logo : pasta + QStringLiteral("LogoBranco.jpg");
}

void modelosDoDamdfe(fiscal::mdfe::TfdMDFe &componente)
{
    componente.DAMDFESettings().ModeloRetrato = QStringLiteral("damdfe_retrato.rtm");
    componente.DAMDFESettings().ModeloPaisagem = QStringLiteral("damdfe_paisagem.rtm");
    componente.DAMDFESettings().LogotipoEmitente = logoDoEmitente();
}

void preparaComponenteDoMDFe(fiscal::mdfe::TfdMDFe &componente, remote::ConnectionBroker *operacional)
{
    const shell::TConfig &c = shell::Config();
    // Production needs the exact word once outer spaces are trimmed: " Produção " selects it,
    // while an empty value or "PRODUÇÃO" falls to homologation.
    componente.Ambiente = c.Ambiente.trimmed() == QString::fromUtf8("Produção") ? fiscal::mdfe::TAmbienteKind::akProducao
                                                                              : fiscal::mdfe::TAmbienteKind::akHomologacao;
    // the templates, schemas and mapping file it reads are laid into the installation where missing
    fiscal::InstalarArquivosDoCTe();
    componente.NomeCertificado = c.CertificadoDigital;
    componente.UF = c.Uf.trimmed();
    componente.CNPJ = shell::TiraMascaraDocumento(c.CnpjFilial);
    componente.SetArquivoServidoresHom(QStringLiteral("mdfeServidoresHom.ini"));
    componente.SetArquivoServidoresProd(QStringLiteral("mdfeServidoresProd.ini"));
    componente.SetDiretorioXmlDestinatario(QStringLiteral("xmldestinatario\\"));
    modelosDoDamdfe(componente);
    // the certificate's password is the branch's, kept on the server and in this session's memory
    if (shell::Config().SenhaCertificado.isEmpty() && operacional) {
        try {
            QString senha, smtp, nome;
            // The server fills the three references by position; only the password is kept. If it
            // comes back empty, nothing is cached and the next preparation asks again.
            operacional->appServer().call(QStringLiteral("SegredosDoCTe"),
                                          {remote::Arg::ref(senha), remote::Arg::ref(smtp), remote::Arg::ref(nome)});
            shell::Config().SenhaCertificado = senha;
        } catch (const std::exception &) {
            // without the right or the method the certificate opens without a password
        }
    }
    // Set outside the condition, so a password already in memory reaches each new component too.
    componente.PinCode = shell::Config().SenhaCertificado;
}

QList<data::DataSetModel::Column> colunasDasViagensDoMDFe()
{
    // The names must match fields of the trips' dataset. In the `EnvioMDFe` query, SiglaDes and
    // DescricaoDoErro come from left joins, so they are null for a trip without a matching
    // destination branch or status code.
    return {{QStringLiteral("NumeroDaViagem"), QStringLiteral("Viagem"), 80, {}},
            {QStringLiteral("Manifesto"), QStringLiteral("Manifesto"), 80, {}},
            {QStringLiteral("Emissao"), QString::fromUtf8("Emissão"), 90, {}},
            {QStringLiteral("Placa"), QStringLiteral("Placa"), 80, {}},
            {QStringLiteral("NomeDoMotorista"), QStringLiteral("Motorista"), 220, {}},
            {QStringLiteral("SiglaDes"), QStringLiteral("Destino"), 60, {}},
            {QStringLiteral("DescricaoDoErro"), QStringLiteral("Status"), 260, {}}};
}

} // namespace cv::manifests::mdfe
