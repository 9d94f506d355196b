#pragma once
// Converters into and out of the schema-driven datasets (XsdDataSets.h).
//
// XsdConvertFactory is the base every converter shares: the owning engine, the "comandos"
// and field-name sections of its mapping file, the source (file name or text), the checks
// on the dataset list, and the writer that turns the datasets back into the document's XML
// in schema order with the namespaces the schema declares. The TX2, XML and dataset
// converters fill the datasets from their source through Execute (ConvertDataSet for the
// dataset converter).
//
// One implementation serves the CT-e and the MDF-e documents; the engine's XsdVariant picks
// the few differences (dataset look-ups by name or XPath, CDATA, the XML reader's rules,
// the association filtering). Failures raise the variant's base exception, EfdXSDException
// or EfdXSDMDFeException, unless stated otherwise.
//
// Values reach the XML as the document escapes them once. A value that already carries the
// predefined entities (free text passed through RemoverAcentos turns "&" into "&amp;") is
// decoded once first, so "A & B" and "A &amp; B" both come out as "A &amp; B".
#include "fiscaldocs/cte_mdfe/DocumentoXml.h"
#include "fiscaldocs/cte_mdfe/XsdDataSets.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>
#include <utility>
#include <vector>

namespace cv::data {
class ClientDataSet;
}

namespace cv::fiscal {

// The predefined entities of `text` decoded in one pass, so "&amp;lt;" gives "&lt;".
QString DecodificarEntidadesUmaVez(const QString &text);

// ftDatabase has a converter only in the MDF-e variant; ftRec has none.
enum class XsdFileType { ftTx2, ftRec, ftXml, ftDatabase };

class XsdConvertFactory
{
public:
    // The engine is not owned; it may be null (CheckDataSets then refuses it).
    explicit XsdConvertFactory(XsdCustomDataset *xsdDataSet);
    virtual ~XsdConvertFactory();
    XsdConvertFactory(const XsdConvertFactory &) = delete;
    XsdConvertFactory &operator=(const XsdConvertFactory &) = delete;

    // The converter of a file type; null for ftRec, and for ftDatabase in the CT-e variant.
    static std::unique_ptr<XsdConvertFactory> CreateConverter(XsdFileType type, XsdCustomDataset *xsdDataSet);

    XsdCustomDataset *XsdDataSet() const { return m_xsdDataSet; }
    XsdMappingFile &MappingFile() { return m_mappingFile; }
    // Lower-case name=value lines of the "comandos" section and of the root dataset's section.
    QStringList Commands;
    QStringList FieldNames;

    QString FileName() const { return m_fileName; }
    QString FileContent() const { return m_fileContent; }
    // Here they only store the text; the converters load their source from it.
    virtual void SetFileName(const QString &fileName) { m_fileName = fileName; }
    virtual void SetFileContent(const QString &text) { m_fileContent = text; }

    // Reads Commands and FieldNames from the engine's mapping file; nothing without one. The
    // root dataset names the field section, so the datasets are built first.
    void LoadMapping();
    // No engine, not built, no dataset, or (Name given) no dataset of that name (or XPath, in
    // the MDF-e variant) unless the engine ignores unknown elements.
    void CheckDataSets(XsdCustomDataset *xsdDataSet, const QString &name) const;

    // Fills the datasets from the source.
    virtual void Execute() = 0;
    // Only the dataset converter copies a dataset; the others raise.
    virtual void ConvertDataSet(cv::data::ClientDataSet *source);

    // The document of the datasets: XMLHeader, then the root element with its namespace
    // declaration and root attributes and everything the datasets hold below it. On failure
    // nothing is produced and the datasets keep their contents (not their current records).
    void GetXml(QString &xml);
    // The same document loaded into `document`, without XMLHeader, for a caller that goes on
    // working on the tree.
    void WriteDocument(TfdXPath &document);

    // The steps of GetXml, for subclasses and tests.
    void WriteDataSet(XsdClientDataSet *dataSet, TfdXPath &document, QString associationName);
    // The dataset's XPath with the 1-based record number of each level, e.g.
    // "infMDFe/infDoc/infMunDescarga[2]/infCTe[1]"; empty for the root dataset.
    QString IndexedXPath(XsdClientDataSet *dataSet) const;
    // Creates the missing nodes of the field's path level by level; a node that already
    // exists keeps its value (two fields on one XPath: the first one wins).
    // `indexedXPath`, when given, is IndexedXPath(dataSet) worked out by the caller for the record.
    void WriteFieldValue(const QString &dataSetXPath, const QString &fieldXPath, XsdClientDataSet *dataSet,
                         TfdXPath &document, XsdField *field, const QString *indexedXPath = nullptr);
    // Which of the field's XPaths is written: OnBeforeGenerateNode decides when assigned.
    void ChooseXPath(XsdField *field, int &index) const;
    // OnBeforeReadRecord when assigned, else every value field is written.
    void BeforeReadRecord(XsdClientDataSet *dataSet) const;
    // Replaces an attribute of that name; "xmlns" and "xmlns:p" declare a namespace.
    void SetAttribute(TfdXPath &document, const QString &name, const cv::xml::Node &node, const QString &value) const;

protected:
    XsdVariant variant() const { return m_variant; }
    [[noreturn]] void raise(const QString &message) const;

private:
    // The node a query of WriteFieldValue found or made in `document`: every field asked the
    // document for the same parent paths again, each query a new XPath evaluation from the root,
    // and a batch spent most of its time there. Nodes are only added while a document is written.
    cv::xml::Node NoDoCaminho(TfdXPath &document, const QString &query);

    // A field's path split into its segments, the path up to each segment, and what is left of it
    // below its dataset's path; keyed by the dataset's and the field's paths.
    struct CaminhoDoCampo
    {
        QStringList plain, paths;
        QString rest;
        QStringList restSteps;   // the steps of rest after its leading "/"; empty when rest has none
        bool restFromSlash = false;
    };
    QHash<std::pair<QString, QString>, CaminhoDoCampo> m_caminhosDosCampos;
    // The record's indexed path and its steps, split once for all the fields of the record.
    QString m_indexadoDoRegistro;
    QStringList m_passosDoRegistro;

    XsdCustomDataset *m_xsdDataSet;
    XsdVariant m_variant;
    XsdMappingFile m_mappingFile;
    QString m_fileName, m_fileContent;
    // The steps of the last field written with their nodes (see WriteFieldValue).
    struct PassoDoCursor
    {
        QString passo, nome;
        cv::xml::Node no;
    };
    std::vector<PassoDoCursor> m_cursor;
    const TfdXPath *m_documentoDosNos = nullptr;
    QHash<QString, cv::xml::Node> m_nos;
    qsizetype m_nosDoUltimoDocumento = 0;
    bool m_escrevendoXml = false;
    // The root element as parsed from its text, and the prefix bindings of the queries, kept
    // for the next document while their texts stay the same.
    QString m_textoDaRaiz, m_textoDosPrefixos;
    cv::xml::Document m_modeloDaRaiz;
    cv::xml::Namespaces m_prefixosLigados;
    bool m_temPrefixos = false;
};

// TX2 text: command lines (the values of the "comandos" entries, any case, whole line) insert
// into or post a dataset; name=value lines set a field of the last command's dataset.
class XsdConvertTx2ToDataSet : public XsdConvertFactory
{
public:
    explicit XsdConvertTx2ToDataSet(XsdCustomDataset *xsdDataSet);

    QStringList Lines;
    // The file must exist ("Arquivo %s não encontrado"); UTF-8, or Windows-1252 for older files.
    void SetFileName(const QString &fileName) override;
    void SetFileContent(const QString &text) override;

    bool IsCommandLine(int index) const;
    // Index of the dataset the command acts on (the number of datasets when none).
    int ExecuteCommand(int commandIndex);
    void SetFieldValue(int dataSetIndex, const QString &line);
    // A text with no command line fails with "Nenhum comando encontrado no texto TX2.".
    void Execute() override;
};

// XML document: one record per element that has a dataset, leaf values into the fields whose
// XPath they stand at. Parsed by the XML layer, which never reaches outside the text.
class XsdConvertXmlToDataSet : public XsdConvertFactory
{
public:
    explicit XsdConvertXmlToDataSet(XsdCustomDataset *xsdDataSet);

    TfdXPath &Document() { return m_document; }
    XsdClientDataSet *CurrentDataSet = nullptr;
    void SetFileName(const QString &fileName) override;
    void SetFileContent(const QString &text) override;

    bool IsLeafNode(const cv::xml::Node &node) const;
    XsdClientDataSet *FindDataSetFor(const QString &name, const QString &xpath) const;
    void ReadNode(const cv::xml::Node &node, const QString &xpath);
    void Execute() override;

private:
    TfdXPath m_document;
};

// Another dataset of the same name into the engine's dataset (MDF-e). Execute raises: this
// converter works through ConvertDataSet.
class XsdConvertDatasetToXsdDataSet : public XsdConvertFactory
{
public:
    using XsdConvertFactory::XsdConvertFactory;
    void Execute() override;
    void ConvertDataSet(cv::data::ClientDataSet *source) override;
};

using TfdFileType = XsdFileType;
using TfdMDFeFileType = XsdFileType;
using TfdConvertFactory = XsdConvertFactory;
using TfdMDFeConvertFactory = XsdConvertFactory;
using TZazConvertTx2ToDataSet = XsdConvertTx2ToDataSet;
using TZazMDFeConvertTx2ToDataSet = XsdConvertTx2ToDataSet;
using TZazConvertXMLToDataSet = XsdConvertXmlToDataSet;
using TZazMDFeConvertXMLToDataSet = XsdConvertXmlToDataSet;
using TfdMDFeConvertDatasetToXSDDataSet = XsdConvertDatasetToXsdDataSet;

}  // namespace cv::fiscal
