/*
 * Reads one section of a mapping file into the settings of a schema-driven dataset, then moves
 * documents between text or files and the datasets. Loading, converting and writing build the
 * datasets first if that has not happened yet, and all of them work through one converter that
 * belongs to the current file type. A source is either a resolved file name or plain text, and a
 * stored file name wins wherever the converter comes from Converter().
 */
#include "fiscaldocs/cte_mdfe/XsdDatasetConfigurado.h"

#include "fiscaldocs/cte_mdfe/Utilitarios.h"
#include "platform/os/IniFile.h"

#include <QFileInfo>

namespace cv::fiscal {

namespace {

// A semicolon and 99 asterisks, 100 characters in all; the semicolon makes the line a comment to
// an INI reader.
QString cfgBanner() { return QLatin1Char(';') + QString(99, QLatin1Char('*')); }

void cfgAddBanner(QStringList &lines, const QString &title)
{
    lines << cfgBanner() << QLatin1Char(';') + title << cfgBanner();
}

bool cfgIsValueField(const XsdField *f)
{
    return f->kind() != XsdField::Kind::Handle && f->kind() != XsdField::Kind::Link;
}

// The platform's INI boolean: a whole number, anything else the default.
bool cfgIniBool(const QString &text, bool def)
{
    // "1" and " 2 " give true and "0" gives false, while "true", an empty text or a number too
    // large for an int fails toInt and gives the default.
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok ? n != 0 : def;
}

QStringList cfgSplit(const QString &text)
{
    // Splitting an empty string would give a list with one empty entry, so that case is answered
    // apart. Inner gaps stay: "a;;b" gives three entries.
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char(';'));
}

}  // namespace

XsdDatasetConfigurado::XsdDatasetConfigurado(XsdVariant variant) : XsdCustomDataset(variant)
{
    // Only a default: assigning OnBeforeReadRecord again replaces it, and the new handler can
    // still call DefaultBeforeReadRecord itself.
    OnBeforeReadRecord = [this](XsdClientDataSet *dataSet) { DefaultBeforeReadRecord(dataSet); };
}

XsdDatasetConfigurado::~XsdDatasetConfigurado() = default;

void XsdDatasetConfigurado::raise(const QString &message) const
{
    if (variant() == XsdVariant::MDFe)
        throw EfdXSDMDFeException(message);
    throw EfdXSDException(message);
}

QString XsdDatasetConfigurado::resolveSource(const QString &fileName) const
{
    // A blank name, a folder, a missing file and a path that NormalizePath refuses all end as an
    // empty result, which leaves the wording of the error to the caller.
    if (fileName.trimmed().isEmpty())
        return {};
    try {
        Utilitarios utilitarios;
        const QString path = utilitarios.NormalizePath(fileName);
        return QFileInfo(path).isFile() ? path : QString();
    } catch (const UtilitariosError &) {
        return {};
    }
}

void XsdDatasetConfigurado::SetFileName(const QString &fileName)
{
    // The comparison is with the resolved path, so the same relative name given twice is resolved
    // twice.
    if (fileName == m_fileName)
        return;
    if (fileName.isEmpty()) {
        m_fileName.clear();
        return;
    }
    const QString resolved = resolveSource(fileName);
    if (resolved.isEmpty())
        raise(QStringLiteral("Arquivo não encontrado: \"%1\"").arg(fileName));
    // Assigned last, so a name that does not resolve leaves the previous file in place.
    m_fileName = resolved;
}

void XsdDatasetConfigurado::SetFileType(XsdFileType type)
{
    if (type == m_fileType)
        return;
    // The converter was made for the old type. Pointers handed out earlier by Converter() dangle
    // from here on.
    m_converter.reset();
    m_fileType = type;
}

void XsdDatasetConfigurado::SetConfigSection(const QString &section)
{
    m_configSection = section;
    LoadConfig();
}

void XsdDatasetConfigurado::SetMappingFileName(const QString &path)
{
    XsdCustomDataset::SetMappingFileName(path);
    LoadConfig();
}

void XsdDatasetConfigurado::LoadConfig()
{
    // This check precedes the one for the mapping file, so a missing section raises even when
    // there is no file to read yet.
    if (m_configSection.isEmpty())
        raise(QStringLiteral("Propriedade ConfigSection não configurada."));
    if (MappingFileName().isEmpty())
        return;
    const cv::os::IniFile ini(MappingFileName());
    bool present = false;
    // Section names match without regard to case: "xml" finds [XML].
    for (const QString &s : ini.sections())
        present = present || s.compare(m_configSection, Qt::CaseInsensitive) == 0;
    if (!present)
        return;
    const auto read = [&](const char *key, const QString &def = {}) {
        return ini.readString(m_configSection, QString::fromLatin1(key), def);
    };
    QString folder;
    try {
        Utilitarios utilitarios;
        // absolutePath() normally ends without a slash, and the schema's file name is appended
        // directly to the folder below.
        folder = utilitarios.NormalizePath(QFileInfo(MappingFileName()).absolutePath() + QLatin1Char('/'));
    } catch (const UtilitariosError &e) {
        raise(QString::fromUtf8(e.what()));
    }
    SetXsdFile(folder + read("XsdFile"));
    IgnoredXPaths = cfgSplit(read("IgnoredXPaths"));
    XSDElementName = read("XSDElementName");
    XMLHeader = read("XMLHeader");
    XSDStartNode = read("XSDStartNode");
    UseNamespacePrefixes = cfgIniBool(read("UseNamespacePrefixes"), false);
    RootAttributes = cfgSplit(read("RootAttributes"));
    // XSDElementName serves as the default here, so it has to be read before this line.
    if (variant() == XsdVariant::MDFe)
        FieldNamesSection = read("FieldNamesSection", XSDElementName);
}

XsdConvertFactory *XsdDatasetConfigurado::Converter()
{
    if (!m_converter)
        m_converter = XsdConvertFactory::CreateConverter(m_fileType, this);
    if (!m_converter)
        raise(QStringLiteral("Não há conversor para o tipo de arquivo configurado."));
    // The source is handed over on every call, so a FileName or FileContent changed since the last
    // one reaches a converter that already exists.
    if (!m_fileName.isEmpty())
        m_converter->SetFileName(m_fileName);
    else
        m_converter->SetFileContent(FileContent);
    return m_converter.get();
}

void XsdDatasetConfigurado::Convert()
{
    if (m_fileType == XsdFileType::ftDatabase)
        raise(QStringLiteral("O tipo de arquivo ftDatabase converte por ConvertDataSet do conversor."));
    if (!Generated())
        BuildDataSets();
    Converter()->Execute();
}

void XsdDatasetConfigurado::BuildDataSets()
{
    // StartNode is what the engine works with; it is copied before the build so that the build
    // sees the configured value.
    StartNode = XSDStartNode;
    BuildFromSchema(XSDElementName);
}

void XsdDatasetConfigurado::LoadFromTx2File(const QString &fileName)
{
    // Checked before the type changes, so a missing file leaves the type, the converter and the
    // stored file name as they were.
    if (resolveSource(fileName).isEmpty())
        raise(QStringLiteral("O arquivo TX2 \"%1\" não foi encontrado.").arg(fileName));
    SetFileType(XsdFileType::ftTx2);
    SetFileName(fileName);
    Convert();
}

void XsdDatasetConfigurado::LoadFromXmlFile(const QString &fileName)
{
    if (resolveSource(fileName).isEmpty())
        raise(QStringLiteral("O arquivo XML \"%1\" não foi encontrado.").arg(fileName));
    SetFileType(XsdFileType::ftXml);
    SetFileName(fileName);
    Convert();
}

void XsdDatasetConfigurado::convertText(XsdFileType type, const QString &text)
{
    SetFileType(type);
    FileContent = text;
    if (!Generated())
        BuildDataSets();
    // Converter() is bypassed because it would prefer a stored FileName over this text. That name
    // is kept, so a later Convert() reads the file again.
    if (!m_converter)
        m_converter = XsdConvertFactory::CreateConverter(m_fileType, this);
    // The text passed, whatever FileName holds.
    m_converter->SetFileContent(text);
    m_converter->Execute();
}

void XsdDatasetConfigurado::LoadFromTx2Text(const QString &text)
{
    if (text.isEmpty())
        raise(QStringLiteral("Conteúdo TX2 não informado."));
    convertText(XsdFileType::ftTx2, text);
}

void XsdDatasetConfigurado::LoadFromXmlText(const QString &text)
{
    if (text.isEmpty())
        raise(QStringLiteral("XML não informado."));
    convertText(XsdFileType::ftXml, text);
}

void XsdDatasetConfigurado::GetXml(QString &xml)
{
    if (!Generated())
        BuildDataSets();
    // Writing also goes through Converter(), so a file type without a converter raises here too.
    Converter()->GetXml(xml);
}

void XsdDatasetConfigurado::WriteDocument(TfdXPath &document)
{
    if (!Generated())
        BuildDataSets();
    Converter()->WriteDocument(document);
}

XsdClientDataSetHandler *XsdDatasetConfigurado::Handler(const QString &name)
{
    // Unlike GetXml and Convert, this does not build the datasets first.
    XsdClientDataSet *dataSet = DataSetByName(name);
    if (!dataSet)
        raise(QStringLiteral("DataSet %1 não foi encontrado").arg(name));
    return m_handlers.HandlerFor(dataSet);
}

void XsdDatasetConfigurado::DefaultBeforeReadRecord(XsdClientDataSet *dataSet)
{
    for (int i = 0; i < dataSet->xsdFieldCount(); ++i) {
        XsdField *f = dataSet->xsdField(i);
        // The flag is set both ways for each record, so a field emptied since the last one is left
        // out again. "0" or a single space counts as text. Handle and Link fields keep their flag.
        if (cfgIsValueField(f))
            f->GenerateFieldInXML = f->field() && !f->field()->asString().isEmpty();
    }
}

void XsdDatasetConfigurado::WriteMappingTemplate(QStringList &lines)
{
    if (!Generated())
        raise(QStringLiteral("Datasets não foram gerados"));
    lines.clear();
    cfgAddBanner(lines, QStringLiteral("        ARQUIVO DE MAPEAMENTO"));
    lines << QString();
    cfgAddBanner(lines, QStringLiteral("Configurações para a geração do XML"));
    // The schema is written without its folder because LoadConfig puts the mapping file's folder
    // in front of the name.
    lines << QStringLiteral("[XML]") << QStringLiteral("XSDElementName=") + XSDElementName
          << QStringLiteral("XSDFile=") + QFileInfo(XsdFile()).fileName()
          << QStringLiteral("XSDStartNode=") + XSDStartNode
          << QStringLiteral("IgnoredXPaths=") + IgnoredXPaths.join(QLatin1Char(';'))
          << QStringLiteral("UseNamespacePrefixes=0") << QStringLiteral("XMLHeader=") << QStringLiteral("RootAttributes=")
          << QString();
    cfgAddBanner(lines, QStringLiteral("Nomes dos comandos para os respectivos datasets (para uso nos arquivos TX2)"));
    lines << QStringLiteral("[comandos]");
    for (int i = 0; i < DataSets().Count(); ++i) {
        const QString n = DataSets().Items(i)->objectName();
        // The first dataset gets the bare words INCLUIR and SALVAR; a later one named infQ gets
        // INCLUIRINFQ and SALVARINFQ, which keeps the commands apart.
        const QString suffix = i == 0 ? QString() : n.toUpper();
        lines << n + QStringLiteral(".Insert=INCLUIR") + suffix << n + QStringLiteral(".Post=SALVAR") + suffix;
    }
    lines << QString();
    cfgAddBanner(lines, QStringLiteral("Nomes dos Campos do XML"));
    // The fields of all datasets go under this one section, named after the first dataset.
    lines << QLatin1Char('[') + (DataSets().Count() > 0 ? DataSets().Items(0)->objectName() : QString()) + QLatin1Char(']');
    for (int i = 0; i < DataSets().Count(); ++i) {
        XsdClientDataSet *ds = DataSets().Items(i);
        for (int j = 0; j < ds->xsdFieldCount(); ++j) {
            const XsdField *f = ds->xsdField(j);
            if (cfgIsValueField(f))
                lines << f->name() + QLatin1Char('=') + f->XPath().value(0);
        }
    }
}

}  // namespace cv::fiscal
