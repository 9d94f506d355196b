#pragma once
// The DACTE printer: loads every CT-e of an XML (single, with protocol, or a batch) into the
// CT-e schema datasets of the mapping's [DACTE] section, derives what the layouts print
// (documents of origin with their continuation, cargo totals, modal parts, the FS-DA code)
// and hands the renderer of the signer the template, the settings and the report data as
// JSON.
//
// Typical use:
//     TfdCTeDacte dacte(&assinador, &utilitarios);
//     dacte.SetVersaoManual(TVersaoManualCTe::vm200);
//     dacte.DefinirParametros("MappingFileName=...\nModeloRetrato=retrato.rtm\n...");
//     dacte.DefinirXml(xmlComProtocolo);
//     dacte.Exportar();
//
// Fields are found by the XPath of their node, never by the mapping's numbered names.
#include "fiscaldocs/cte_mdfe/Excecoes.h"
#include "fiscaldocs/cte_mdfe/UtilitariosCTe.h"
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

class TfdXsdCTeDados : public TfdXSDDatasetCTe
{
public:
    QString FraseContingencia;
    QString FraseHomologacao;
};

class TfdCTeDacte
{
public:
    TfdCTeDacte(Assinador *assinador, Utilitarios *utilitarios);
    virtual ~TfdCTeDacte();
    TfdCTeDacte(const TfdCTeDacte &) = delete;
    TfdCTeDacte &operator=(const TfdCTeDacte &) = delete;

    virtual TVersaoManualCTe VersaoManual() const { return m_versao; }
    // Starts a fresh dataset with the default phrases.
    virtual void SetVersaoManual(TVersaoManualCTe versao);

    void DefinirParametros(const QString &texto);
    void DefinirXml(const QString &xml);

    // Each returns 0; any failure is raised as EfdCTeException with its message.
    int Imprimir();
    int Visualizar();
    int Editar();
    int Exportar();

    TfdXsdCTeDados *Dados() const { return m_dados.get(); }
    QString ModeloRetrato, ModeloPaisagem;
    // The datasets of the last report data, in the order they were serialised; valid until
    // the next operation starts.
    QList<cv::data::ClientDataSet *> DataSetsDoRelatorio() const { return m_relatorio; }
    // Keeps the datasets after an operation (the tests read them).
    bool ManterDados = false;

    static QString NomeDoDocumentoAnterior(const QString &codigo);

protected:
    virtual QString ArquivoModelo();
    virtual void AoCriarDataSet(XsdClientDataSet *dataSet);
    virtual void AntesDeGravar(cv::data::ClientDataSet &dataSet);
    virtual void VerificarModelos();
    virtual void DividirContinuacao(XsdClientDataSet *dataSet, int quantidade);
    virtual void MontarDocumentosOriginarios(int quantidade);
    virtual void MontarContinuacaoDCL();
    virtual void CarregarModais();
    virtual void CodigoDeBarrasAdicional();
    virtual void CalcularInfQ();

    void CarregarParametros();
    void CarregarDados();
    void TrocarDelimitadores();

private:
    enum class Operacao { Imprimir, Visualizar, Editar, Exportar };
    int executar(Operacao operacao);
    void liberarDataSets();
    QString parametro(const QString &nome) const;
    XsdClientDataSet *raiz() const;
    XsdClientDataSet *novoDataSet(const QString &nome);
    QList<cv::data::ClientDataSet *> todosOsDataSets() const;

    Assinador *m_assinador;
    Utilitarios *m_utilitarios;
    TfdCteXmlUtils m_xmlUtils;
    std::unique_ptr<TfdXsdCTeDados> m_dados;
    TVersaoManualCTe m_versao = TVersaoManualCTe::vm104;
    std::map<QString, std::unique_ptr<TfdXSDDatasetCTe>> m_modais;
    QStringList m_ordemModais;
    XsdClientDataSet *m_idDocAntPap = nullptr;
    XsdClientDataSet *m_dcl = nullptr;
    QList<cv::data::ClientDataSet *> m_relatorio;
};

}  // namespace cv::fiscal
