#pragma once
// The MDF-e dataset adapter the manifest screens build their MDF-e with, field by field, over
// the schema-driven engine (XsdDatasetConfigurado): the batch from the mapping section
// ConfigSection ("XMLENVIO"), each modal part from "MODAL_" + its name ("MODAL_RODO"),
// opened when its group ("rodo") is first opened.
//
//   TfdMDFeDatasetX ds;
//   ds.SetMappingFileName(esquemas + "1.00\\Mapping.txt");
//   ds.CarregarConfiguracao(); ds.PrepararLote();
//   ds.SetIdLote("123"); ds.IncluirDocumento();
//   ds.DefinirCampo("cUF_5", "35"); ds.IncluirGrupo("infMunCarrega"); ... ds.SalvarGrupo("infMunCarrega");
//   ds.SalvarDocumento(); QString xml; ds.ObterLoteXml(xml);
//
// - MappingFileName and ConfigSection take effect when the engine is built
//   (CarregarConfiguracao, or the first operation); CarregarConfiguracao again with the same
//   file (unchanged) and section only empties the batch; IdLote and Versao reach the batch at
//   every operation once the document exists.
// - A name of the configuration's alias section (FieldAliasesSection) stands for the field of
//   its XPath, before any name of the field sections.
// - Fields are found in the innermost open group first, then outwards to the document; a
//   group by its tag name, among the groups of the open ones first (names repeat in the
//   layout: infUnidTransp).
// - An occurrence closed without any value or inner occurrence is dropped: an optional group
//   the screen left empty is not written.
// - Values are plain text, escaped when written ("&amp;" stays those five characters).
// - A field the layout requires that was left empty (or never set) is refused when the XML is
//   taken, naming it: the batch and each modal part are checked against their schemas for
//   missing elements (other schema faults are the sending component's to report).
// - The batch XML holds one MDFe; when its infMDFe Id is empty, the access key is made from
//   the document's fields, Id becomes "MDFe" + key and cDV the key's check digit, whatever
//   the caller set.
// - A document holds at most the CT-e its layout counts in qCTe (2,000): the next infCTe
//   group is refused when it is opened (EfdMDFeTamanhoMaximoException).
// - Failures of the engine pass through unchanged; the adapter's own are
//   EfdMDFeDataSetException.
#include "fiscaldocs/cte_mdfe/XsdDatasetConfigurado.h"

#include <QHash>
#include <QList>
#include <QString>

#include <QDateTime>

#include <map>
#include <memory>
#include <tuple>

namespace cv::xml { class Document; }

namespace cv::fiscal::mdfe {

class TfdMDFeDatasetX
{
public:
    TfdMDFeDatasetX();
    ~TfdMDFeDatasetX();
    TfdMDFeDatasetX(const TfdMDFeDatasetX &) = delete;
    TfdMDFeDatasetX &operator=(const TfdMDFeDatasetX &) = delete;

    // Empty reads as "XMLENVIO", which is then stored.
    QString ConfigSection();
    void SetConfigSection(const QString &v) { m_configSection = v; }
    QString IdLote() const { return m_idLote; }
    void SetIdLote(const QString &v) { m_idLote = v; }
    // Empty reads as "1.00", which is then stored.
    QString Versao();
    void SetVersao(const QString &v) { m_versao = v; }
    QString MappingFileName() const { return m_mappingFileName; }
    void SetMappingFileName(const QString &v) { m_mappingFileName = v; }
    // Where the MDF-e exception log goes while the adapter works; empty leaves it as it is.
    QString DiretorioLogErro() const { return m_diretorioLogErro; }
    void SetDiretorioLogErro(const QString &v) { m_diretorioLogErro = v; }

    void CarregarConfiguracao();
    void PrepararLote();
    void IncluirDocumento();
    void SalvarDocumento();
    void IncluirGrupo(const QString &Grupo);
    void SalvarGrupo(const QString &Grupo);
    void ObterLoteXml(QString &Xml);
    void DefinirCampo(const QString &Nome, const QString &Valor);

    // The batch's engine; null until the first operation.
    TfdXSDMDFeDataset *Lote() const { return m_lote.get(); }

private:
    void enviarConfiguracao();
    TfdXSDMDFeDataset &lote();
    TfdXSDMDFeDataset *modal(const QString &nome, bool criar);
    void gravarCabecalho();
    void fecharGruposAte(int nivel);
    XsdClientDataSet *grupoPorNome(const QString &nome);
    void completarChave(cv::xml::Document &doc);
    void inserirModais(cv::xml::Document &doc);
    void carregarApelidos();
    void exigirObrigatorios(const cv::xml::Document &doc, const QString &esquema, QStringList &faltando) const;

    QString m_configSection, m_idLote, m_versao, m_mappingFileName, m_diretorioLogErro;
    std::unique_ptr<TfdXSDMDFeDataset> m_lote;
    std::map<QString, std::unique_ptr<TfdXSDMDFeDataset>> m_modais;   // by modal name
    QList<XsdClientDataSet *> m_abertos;                               // open groups, outermost first
    int m_ctes = 0;                                                    // infCTe occurrences of the document
    QStringList m_faltando;                                            // required fields missing at the last ObterLoteXml
    QHash<QString, QString> m_apelidos;
    std::tuple<QString, QString, QDateTime> m_carregado;              // mapping, section and its time when built                                // alias (lower case) -> field name
};

}  // namespace cv::fiscal::mdfe
