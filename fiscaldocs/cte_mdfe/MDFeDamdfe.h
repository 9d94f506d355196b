#pragma once
// The DAMDFE printer: loads an MDF-e (with its protocol, or a signed batch) into the MDF-e
// schema datasets of the mapping's [DAMDFE] section, adds the four modal parts from their
// [MODAL_*] sections, and hands the renderer of the signer the template, the settings and
// the report data as JSON.
//
// Typical use (the MDF-e component does this in ImprimirMDFe / VisualizarMDFe):
//     TfdMDFeDamdfe damdfe(&assinador, &utilitarios);
//     damdfe.DefinirParametros("MappingFile=...\nModeloRetrato=damdfe_retrato.rtm\nVersaoManual=1.00\n...");
//     damdfe.DefinirXml(xmlDestinatario);
//     damdfe.Visualizar();
//
// - Failures pass through as raised (MDF-e exceptions, the engine's, the renderer's); the
//   component turns them into EfdMDFeReportException. The datasets are freed after every
//   operation, failed or not.
// - Fields are found by the XPath of their node, never by the mapping's numbered names.
// - "DebugMode=true" writes XmlDamdfe.xml and XmlDados.xml into the installation's "Log"
//   folder: the process's current folder is nobody's.
#include "fiscaldocs/cte_mdfe/UtilitariosMDFe.h"
#include "fiscaldocs/cte_mdfe/XsdDatasetConfigurado.h"

#include <QList>
#include <QString>

#include <map>
#include <memory>

namespace cv::data {
class ClientDataSet;
}

namespace cv::fiscal {
class Assinador;
class Utilitarios;
}

namespace cv::fiscal::mdfe {

class TfdXsdMDFeDados : public TfdXSDMDFeDataset
{
public:
    QString FraseContingencia;
};

class TfdMDFeDamdfe
{
public:
    TfdMDFeDamdfe(Assinador *assinador, Utilitarios *utilitarios);
    virtual ~TfdMDFeDamdfe();
    TfdMDFeDamdfe(const TfdMDFeDamdfe &) = delete;
    TfdMDFeDamdfe &operator=(const TfdMDFeDamdfe &) = delete;

    virtual TVersaoManualMDFe VersaoManual() const { return m_versao; }
    // Starts a fresh dataset with the default contingency phrase.
    virtual void SetVersaoManual(TVersaoManualMDFe versao);

    void DefinirParametros(const QString &texto);
    void DefinirXml(const QString &xml);

    void Imprimir();
    void Visualizar();
    void Editar();
    void Exportar();

    TfdXsdMDFeDados *Dados() const { return m_dados.get(); }
    // The document XML as prepared for the last operation (a batch wrapped in mdfeProc).
    QString XmlDocumento() const;
    // The datasets of the last report data, in the order they were serialised; valid while
    // ManterDados keeps them (the tests read them).
    QList<cv::data::ClientDataSet *> DataSetsDoRelatorio() const { return m_relatorio; }
    bool ManterDados = false;

protected:
    virtual QString ArquivoModelo();
    virtual void AoCriarDataSet(XsdClientDataSet *dataSet);
    virtual void AntesDeGravar(cv::data::ClientDataSet &dataSet);
    virtual void VerificarModelos();
    virtual void CarregarModais();

    void PrepararXml();
    void CarregarParametros();
    void CarregarDados();
    void TrocarDelimitador();

private:
    enum class Operacao { Imprimir, Visualizar, Editar, Exportar };
    void executar(Operacao operacao);
    void liberarDataSets();
    QString parametro(const QString &nome) const;

    Assinador *m_assinador;
    Utilitarios *m_utilitarios;
    std::unique_ptr<TfdXsdMDFeDados> m_dados;
    TVersaoManualMDFe m_versao = TVersaoManualMDFe::vm10;
    std::map<QString, std::unique_ptr<TfdXSDMDFeDataset>> m_modais;   // by modal name
    QString m_modeloImpressao, m_modeloPaisagem, m_modeloRetrato, m_lineDelimiter;
    QList<cv::data::ClientDataSet *> m_relatorio;
};

}  // namespace cv::fiscal::mdfe
