/*
 * Builds the request bodies by filling templates with values, and finds the address of each
 * service in the servers list. Folder, state, mode and environment are read from the shared
 * settings record at each call, so a refreshed record takes effect at the next request. Text
 * brought in by the caller for cancelling and for voiding numbers is cleaned after it has been put
 * into the template.
 */
#include "fiscaldocs/nfe/base/InterfaceNFe.h"

#include "fiscaldocs/cte_mdfe/CustomCTe.h"
#include "fiscaldocs/cte_mdfe/Utilitarios.h"
#include "fiscaldocs/cte_mdfe/UtilitariosCTe.h"
#include "fiscaldocs/nfe/events/EventosXmlNFe.h"
#include "platform/os/IniFile.h"
#include "platform/text/NumberFormat.h"

namespace cv::fiscal::nfe {

QString TfdNFEInterface::CarregarTemplate(const QString &arquivo) const
{
    // Works on a copy, so the shared record keeps its folder as set. An empty folder stays empty
    // and gets no separator.
    QString pasta = m_dados->DiretorioTemplates;
    if (!pasta.isEmpty() && !pasta.endsWith(QLatin1Char('\\')) && !pasta.endsWith(QLatin1Char('/')))
        pasta += QLatin1Char('\\');
    return TfdEventosXMLUtils::CarregarArquivo(
        cv::fiscal::TfdCustomCTe::CaminhoDoTemplateNaPasta(pasta, m_dados->UF, arquivo));
}

QString TfdNFEInterface::UrlDoServico(const QString &servico) const
{
    QString secao;
    switch (m_dados->ModoOperacao) {
    case TModoOperacao::moNormal: secao = m_dados->UF; break;
    case TModoOperacao::moSVCAN: secao = QStringLiteral("SVCAN"); break;
    case TModoOperacao::moSVCRS: secao = QStringLiteral("SVCRS"); break;
    // The section stays empty here, so the list is not read and the call ends in the address
    // exception.
    case TModoOperacao::moEPEC: break;
    }
    // A null list is handled like a missing address: the same exception, with an empty file name
    // in its text.
    const cv::os::IniFile *lista = m_dados->ServidoresIni;
    const QString url = lista && !secao.isEmpty() ? lista->readString(secao, servico).trimmed() : QString();
    if (url.isEmpty())
        throw EfdNFeAddressException(QStringLiteral(u"Servidor para %1 não definido no arquivo: %2")
                                         .arg(servico, lista ? lista->path() : QString()),
                                     m_diretorioLog);
    return url;
}

QString TfdNFEInterface::LimparXml(const QString &texto) { return cv::fiscal::SemDeclaracaoNemQuebras(texto); }

QString TfdNFEInterface::PrepararXml(const QString &texto) const { return m_utilitarios->PrepareXml(texto); }

QString TfdNFEInterface::MontarPedidoStatus()
{
    // The values fill the template's marks in this order: environment first, then state code.
    return cv::text::format(CarregarTemplate(QStringLiteral("pedido_status.xml")), {m_dados->tpAmb, m_dados->cUF});
}

QString TfdNFEInterface::MontarPedidoCancelamento(const QString &cancelamento)
{
    // Cleaning comes last so that it also covers the inserted document, not just the template.
    return LimparXml(cv::text::format(CarregarTemplate(QStringLiteral("pedido_cancelarnf.xml")), {cancelamento}));
}

QString TfdNFEInterface::MontarPedidoConsultaNF(const QString &chave)
{
    return cv::text::format(CarregarTemplate(QStringLiteral("pedido_consultanf.xml")), {m_dados->tpAmb, chave});
}

QString TfdNFEInterface::MontarPedidoConsultaRecibo(const QString &recibo)
{
    return cv::text::format(CarregarTemplate(QStringLiteral("pedido_consultarecibo.xml")), {m_dados->tpAmb, recibo});
}

QString TfdNFEInterface::MontarPedidoInutilizacao(const QString &inutilizacao)
{
    return LimparXml(cv::text::format(CarregarTemplate(QStringLiteral("pedido_inutilizarnf.xml")), {inutilizacao}));
}

QString TfdNFEInterface::MontarPedidoConsultaCadastro(const QString &primeiro, const QString &segundo)
{
    return cv::text::format(CarregarTemplate(QStringLiteral("pedido_consultacadastro.xml")), {primeiro, segundo});
}

TfdNFeConverter::TfdNFeConverter() = default;
TfdNFeConverter::~TfdNFeConverter() = default;

void TfdNFeConverter::SetDiretorioTemplates(const QString &pasta)
{
    m_diretorioTemplates = pasta;
    if (!m_diretorioTemplates.isEmpty() && !m_diretorioTemplates.endsWith(QLatin1Char('\\')))
        m_diretorioTemplates += QLatin1Char('\\');
}

}  // namespace cv::fiscal::nfe
