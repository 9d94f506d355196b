#pragma once
// The NF-e's web-service side: the settings record the component refreshes before each
// operation, the base of the interface objects of the layout versions (request bodies from
// the templates, the address of each service) and the holder of the templates folder.
#include "fiscaldocs/nfe/base/UtilitariosNFe.h"

#include <QObject>
#include <QString>

#include <memory>

namespace cv::os { class IniFile; }
namespace cv::fiscal { class Utilitarios; }

namespace cv::fiscal::nfe {

class TfdAssinadorNFe;

struct TNFeData
{
    QString ArquivoServidoresHom;
    QString ArquivoServidoresProd;
    // The component's open list of the current environment; null when the file is missing.
    cv::os::IniFile *ServidoresIni = nullptr;
    TAmbienteKind Ambiente = TAmbienteKind::akHomologacao;
    QString DiretorioLog;
    bool ValidarEsquemaAntesEnvio = false;
    // Kept as a setting only: the authority's server is always verified.
    bool IgnoreInvalidCertificates = false;
    int TimeOut = 0;
    QString DiretorioEsquemas;
    // Ends in the layout-version folder and a backslash ("...\vm50\").
    QString DiretorioTemplates;
    QString NomeCertificado;
    TVersaoManual VersaoManual = TVersaoManual::vm50a;
    QString tpAmb;
    QString cUF;
    QString UF;
    QString CNPJ;
    TModoOperacao ModoOperacao = TModoOperacao::moNormal;
};

// The version classes add the exchange of each service; none of the three references is owned.
class TfdNFEInterface
{
public:
    TfdNFEInterface(TNFeData *dados, cv::fiscal::Utilitarios *utilitarios, TfdAssinadorNFe *assinador)
        : m_dados(dados), m_utilitarios(utilitarios), m_assinador(assinador) {}
    virtual ~TfdNFEInterface() = default;
    TfdNFEInterface(const TfdNFEInterface &) = delete;
    TfdNFEInterface &operator=(const TfdNFEInterface &) = delete;

    TNFeData *Dados() const { return m_dados; }
    cv::fiscal::Utilitarios *Utilitarios() const { return m_utilitarios; }
    TfdAssinadorNFe *Assinador() const { return m_assinador; }
    QString DiretorioLog() const { return m_diretorioLog; }
    void SetDiretorioLog(const QString &pasta) { m_diretorioLog = pasta; }

    // The state folder's file, else the version folder's; accents removed.
    // EfdTemplateNotFoundException with the state's full path when neither exists.
    QString CarregarTemplate(const QString &arquivo) const;
    // EfdNFeAddressException when the mode's section has no address (moEPEC reads none).
    QString UrlDoServico(const QString &servico) const;
    static QString LimparXml(const QString &texto);
    QString PrepararXml(const QString &texto) const;

    virtual QString MontarPedidoStatus();
    virtual QString MontarPedidoCancelamento(const QString &cancelamento);
    virtual QString MontarPedidoConsultaNF(const QString &chave);
    virtual QString MontarPedidoConsultaRecibo(const QString &recibo);
    virtual QString MontarPedidoInutilizacao(const QString &inutilizacao);
    virtual QString MontarPedidoConsultaCadastro(const QString &primeiro, const QString &segundo);

    virtual QString GerarChaveNFe(const QString &dataEmissao, const QString &cUF, const QString &cnpj,
                                  const QString &mod, const QString &serie, const QString &nNF,
                                  const QString &tpEmis, const QString &cNF) = 0;
    virtual QString ConsultarStatus() = 0;
    virtual QString CancelarNFe(const QString &cancelamento) = 0;
    virtual QString ConsultarNF(const QString &chave) = 0;
    virtual QString InutilizarNumeracao(const QString &inutilizacao) = 0;
    virtual QString EnviarLote(const QString &lote) = 0;
    virtual QString EnviarLoteCompactado(const QString &lote) = 0;
    virtual QString ConsultarRecibo(const QString &recibo) = 0;
    virtual QString ConsultarCadastro(const QString &primeiro, const QString &segundo) = 0;

private:
    TNFeData *m_dados;
    cv::fiscal::Utilitarios *m_utilitarios;
    TfdAssinadorNFe *m_assinador;
    QString m_diretorioLog;
};

class TfdNFeConverter
{
public:
    TfdNFeConverter();
    ~TfdNFeConverter();
    TfdNFeConverter(const TfdNFeConverter &) = delete;
    TfdNFeConverter &operator=(const TfdNFeConverter &) = delete;

    QString DiretorioTemplates() const { return m_diretorioTemplates; }
    QString Complemento() const { return m_complemento; }
    // A backslash is appended to a non-empty folder that lacks one.
    void SetDiretorioTemplates(const QString &pasta);

private:
    // Freed here; the component never sets it.
    std::unique_ptr<QObject> m_objeto;
    QString m_diretorioTemplates;
    QString m_complemento;
};

}  // namespace cv::fiscal::nfe
