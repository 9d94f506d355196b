#pragma once
// The CT-e batch as schema datasets: how CT-e issuing builds an enviCTe.
//
// Typical use:
//     TfdCTeDataSet lote;
//     lote.SetVersao("2.00");
//     lote.SetMappingFileName("MappingCte.txt");   // found under Esquemas/<Versao>/
//     lote.IdLote = "42";
//     lote.CreateDataSets();
//     lote.Incluir();
//     lote.Campo(lote.NomeDoCampo("infCte/ide/cUF"))->setText("35");
//     lote.IncluirParte("infQ"); ...; lote.SalvarParte("infQ");
//     lote.Salvar();
//     QString xml; lote.LoteCTe(xml);             // keys filled, modal parts inside infModal
// or LoadFromTx2Text with INCLUIR / name=value / SALVAR lines.
//
// Groups: the batch (root dataset "enviCTe") and, for 1.04 and 2.00, one per modal part
// (rodo, aereo, aquav, ferrov, duto, and multimodal for 2.00), each configured from its
// section of the same mapping file. Each modal root holds one record per CT-e (HANDLE_CTe),
// and moving between CT-e shows only that CT-e's record.
//
// Field names come from the mapping file (element, "_", number); code that needs a given
// node asks NomeDoCampo with its XPath instead of spelling a numbered name.
//
// Layout 1.03 has no modal groups: LoteCTe gives the batch's XML without looking for them.
#include "fiscaldocs/cte_mdfe/Excecoes.h"
#include "fiscaldocs/cte_mdfe/XsdDatasetConfigurado.h"

#include <QHash>
#include <QString>

#include <memory>
#include <vector>

namespace cv::data {
class ClientDataSet;
class Field;
}

namespace cv::fiscal {

class TfdCTeDataSet
{
public:
    enum class Modo { Fechado = 0, Inclusao = 1, Edicao = 2 };
    enum Operacao { Inserir = 10, Gravar = 20 };
    struct Comando
    {
        QString comando, xsdDsName, datasetName;
        int operacao = 0;
    };

    TfdCTeDataSet();
    ~TfdCTeDataSet();
    TfdCTeDataSet(const TfdCTeDataSet &) = delete;
    TfdCTeDataSet &operator=(const TfdCTeDataSet &) = delete;

    QString MappingFileName() const { return m_mappingFileName; }
    // An existing file is kept as given; otherwise its name under Esquemas/<Versao>/ when
    // that exists; otherwise the text as given. Nothing is reloaded.
    void SetMappingFileName(const QString &valor);
    QString ConfigSection() const { return m_configSection; }
    void SetConfigSection(const QString &valor) { m_configSection = valor; }
    QString Versao() const { return m_versao; }
    void SetVersao(const QString &valor) { m_versao = valor; }
    QString IdLote;
    QString DiretorioLogErro;

    Modo modo() const { return m_modo; }
    const std::vector<Comando> &Comandos() const { return m_comandos; }

    // Builds the groups and the command table again; any data is lost.
    void CreateDataSets();
    void VerificarDataSets() const;

    void Incluir();
    void Editar();
    void Salvar();
    void Cancelar();
    void IncluirParte(const QString &nome);
    void EditarParte(const QString &nome);
    void SalvarParte(const QString &nome);
    // "group.dataset" or a dataset name searched in group order.
    XsdClientDataSetHandler *Parte(const QString &nome);
    // The first field of that name (any case) in group order; in inclusion mode a browsing
    // dataset gets a new record, in edition mode it is put in edit state.
    cv::data::Field *Campo(const QString &nome);
    bool ExisteCampo(const QString &nome) const;
    XsdClientDataSet *LocalizarDataSet(const QString &nome) const;
    // rodo, aereo, ... (any case) or exactly "enviCTe".
    TfdXSDDatasetCTe *GrupoDeDataSets(const QString &nome) const;
    // The name the mapping gives the node at `xpath`, given from below the batch or modal
    // root ("infCte/emit/IE", "veic/prop/IE"); the first field whose XPath ends so.
    QString NomeDoCampo(const QString &xpath) const;

    XsdClientDataSet *DataSetCTe() const;
    // Whether the groups were created (CreateDataSets): a question, so nothing is logged.
    bool TemDataSetCTe() const;
    XsdClientDataSet *DataSetEmiDocAnt() const;
    XsdClientDataSet *DataSetOcc() const;
    XsdClientDataSet *DataSetVeic() const;
    XsdClientDataSet *DataSetFerroEnv() const;

    void LoadFromTx2File(const QString &arquivo);
    void LoadFromTx2Text(const QString &texto);
    void InterpretarTX2(const QString &texto);

    void LoteCTe(QString &xml);

    void Primeiro();
    void Ultimo();
    void Proximo();
    void Anterior();
    bool FimCTe();
    int QuantidadeCTe();
    void EsvaziarDataSets();

    // Event handlers given to the groups and to the "CTe" dataset.
    void AoCriarDataSetLote(XsdClientDataSet *dataSet);
    void AoCriarDataSetModal(XsdClientDataSet *dataSet);
    void AoIncluirCTe();
    void AoMoverCTe();

private:
    struct Grupo
    {
        QString nome;
        std::unique_ptr<TfdXSDDatasetCTe> dataSets;
    };
    TfdXSDDatasetCTe *grupoModal(const QString &nome) const;
    std::vector<TfdXSDDatasetCTe *> gruposModais() const;
    void comandosDoGrupo(TfdXSDDatasetCTe *grupo);
    void comandosDoMapeamento();
    void executarComando(const QString &comando, int linha);
    cv::data::Field *campoPorXPath(XsdClientDataSet *dataSet, const QString &xpath) const;
    QString textoPorXPath(XsdClientDataSet *dataSet, const QString &xpath) const;
    void preencherChaves(XsdClientDataSet *ct);
    void preencherIesVazias(XsdClientDataSet *ct);
    // No value in the part's root rows on show and no row in its other groups.
    static bool parteSemValores(TfdXSDDatasetCTe *grupo);
    void indexarCampos();
    struct CampoIndexado
    {
        XsdClientDataSet *dataSet = nullptr;
        XsdField *campo = nullptr;
    };

    QString m_mappingFileName, m_configSection = QStringLiteral("XMLENVIO"), m_versao = QStringLiteral("2.00");
    Modo m_modo = Modo::Fechado;
    std::unique_ptr<TfdXSDDatasetCTe> m_lote;
    std::vector<Grupo> m_modais;
    std::vector<TfdXSDDatasetCTe *> m_grupos;   // batch first, then the modal groups
    std::vector<Comando> m_comandos;
    // Resolved once per layout (CreateDataSets): a document writes hundreds of fields, and each
    // name or path searched through every field of every dataset cost more than the writing.
    QHash<QString, CampoIndexado> m_campos;   // case-folded name -> its first field
    // Each field's own name -> what m_campos gives for it: the names asked are mostly written as
    // the mapping writes them, and folding each one cost more than finding it.
    QHash<QString, CampoIndexado> m_camposPorNome;
    mutable QHash<QString, QString> m_nomesPorXPath;
    mutable QHash<std::pair<const XsdClientDataSet *, QString>, cv::data::Field *> m_camposPorXPath;
};

}  // namespace cv::fiscal
