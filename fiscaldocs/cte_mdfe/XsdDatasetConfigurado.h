#pragma once
// The schema-driven dataset engine configured from one section of its mapping file: what the
// CT-e layout dataset, the MDF-e adapter and the DACTE/DAMDFE data place and call.
//
// Typical use:
//     TfdXSDDatasetCTe cte;
//     cte.SetConfigSection("XML");             // before the mapping file: writing it reads the section
//     cte.SetMappingFileName("cte.ini");
//     cte.BuildDataSets();                     // XSDStartNode / XSDElementName from the section
//     cte.Handler("infQ")->AppendIfBrowsing(); // or LoadFromTx2Text / LoadFromXmlText
//     QString xml; cte.GetXml(xml);
//
// Settings read from the section (all optional): XsdFile (a name beside the mapping file),
// IgnoredXPaths (";"-separated), XSDElementName, XMLHeader, XSDStartNode,
// UseNamespacePrefixes (0/1), RootAttributes ("versao=3.00;xmlns:xsi=uri"), and in the MDF-e
// variant FieldNamesSection (default: XSDElementName).
//
// Source files (FileName, LoadFromTx2File, LoadFromXmlFile) resolve under the installation
// folder; a path that leaves it is refused like a missing file. Failures raise the variant's
// base exception (EfdXSDException / EfdXSDMDFeException); those of the build, the
// converters and the writer pass through unchanged. A conversion that fails leaves the
// records added before the failure.
#include "fiscaldocs/cte_mdfe/ConversoresXsd.h"
#include "fiscaldocs/cte_mdfe/XsdDataSets.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace cv::fiscal {

class XsdDatasetConfigurado : public XsdCustomDataset
{
public:
    explicit XsdDatasetConfigurado(XsdVariant variant);
    ~XsdDatasetConfigurado() override;

    QString XSDElementName;      // top-level element of the schema
    QString XSDStartNode;        // element of the root dataset; empty: XSDElementName
    QString FileContent;         // source text when FileName is empty

    QString FileName() const { return m_fileName; }
    // Must name an existing file ("Arquivo não encontrado: "%s""); stored resolved. Empty
    // clears it.
    void SetFileName(const QString &fileName);
    XsdFileType FileType() const { return m_fileType; }
    // A different type drops the converter; the next conversion makes the new one.
    void SetFileType(XsdFileType type);
    QString ConfigSection() const { return m_configSection; }
    void SetConfigSection(const QString &section);
    // The engine's write, then LoadConfig: set ConfigSection first. Hides the engine's
    // setter, so call it on this type.
    void SetMappingFileName(const QString &path);

    // Reads the settings section; a mapping file without it changes nothing.
    virtual void LoadConfig();
    // The converter of FileType (made on demand), given FileName or else FileContent. ftRec
    // (and ftDatabase in the CT-e variant) has none and raises.
    XsdConvertFactory *Converter();
    // Builds the datasets when needed, then the converter fills them. ftDatabase raises:
    // its converter works through ConvertDataSet(Source) of Converter().
    void Convert();
    void BuildDataSets();
    void LoadFromTx2File(const QString &fileName);
    void LoadFromTx2Text(const QString &text);
    void LoadFromXmlFile(const QString &fileName);
    void LoadFromXmlText(const QString &text);
    // Builds the datasets when needed; the writer's document with XMLHeader in front.
    void GetXml(QString &xml);
    // The document of GetXml as a tree, without XMLHeader.
    void WriteDocument(TfdXPath &document);
    // One handler per dataset (same object on every call); "DataSet %s não foi encontrado".
    XsdClientDataSetHandler *Handler(const QString &name);
    XsdClientDataSetHandlerList &Handlers() { return m_handlers; }
    // Marks for writing only the value fields that hold text (OnBeforeReadRecord's default).
    void DefaultBeforeReadRecord(XsdClientDataSet *dataSet);
    // A mapping file for the built datasets: [XML] settings, [comandos] with INCLUIR/SALVAR
    // words, and the field names with their first XPath.
    void WriteMappingTemplate(QStringList &lines);

private:
    [[noreturn]] void raise(const QString &message) const;
    QString resolveSource(const QString &fileName) const;   // empty when missing or outside
    void convertText(XsdFileType type, const QString &text);

    std::unique_ptr<XsdConvertFactory> m_converter;
    XsdClientDataSetHandlerList m_handlers;
    QString m_fileName, m_configSection;
    XsdFileType m_fileType = XsdFileType::ftTx2;
};

class TfdXSDDatasetCTe : public XsdDatasetConfigurado
{
public:
    TfdXSDDatasetCTe() : XsdDatasetConfigurado(XsdVariant::CTe) {}
};
class TfdXSDMDFeDataset : public XsdDatasetConfigurado
{
public:
    TfdXSDMDFeDataset() : XsdDatasetConfigurado(XsdVariant::MDFe) {}
};

}  // namespace cv::fiscal
