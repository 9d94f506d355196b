/*
 * Turns print settings into pages and sends them to a printer, a PDF, PNG images or a preview.
 * Layout functions are registered under a normalised model name, and the output methods get their
 * pages by looking one up, so an unknown model fails before any output is written. Layouts must
 * therefore be registered first, which the installer function at the end does for the default
 * renderer. Methods that write files record the paths in m_gerados. The JSON reader and the field
 * lookup are separate helpers that turn report data into records and find field names by XPath.
 */
#include "fiscaldocs/cte_mdfe/RenderizadorPaginas.h"

#include "fiscaldocs/cte_mdfe/XsdDataSets.h"
#include "platform/os/InstallFolder.h"
#include "platform/print/PageRender.h"
#include "platform/print/TextJob.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>

namespace cv::fiscal {

namespace {

// Used for both registering and lookup, so the two always agree: "C:\Modelos\Retrato.RTM" becomes
// "retrato.rtm". Backslashes are replaced first because QFileInfo does not split on them on every
// platform.
QString rendChaveDoModelo(const QString &modelo)
{
    QString nome = modelo;
    nome.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QFileInfo(nome).fileName().toLower();
}

// Items is an array of records, and each record an array of members. [[{"Name":"x","Value":"1"}]]
// gives one record with x = "1"; a member of type "dataset" recurses and lands in detalhes. Value
// has to be a JSON string, since toString gives an empty string for numbers and null.
QList<RegistroRelatorio> rendLerDataSet(const QJsonObject &obj)
{
    QList<RegistroRelatorio> registros;
    for (const QJsonValue &item : obj.value(QStringLiteral("Items")).toArray()) {
        RegistroRelatorio r;
        for (const QJsonValue &membro : item.toArray()) {
            const QJsonObject o = membro.toObject();
            const QString nome = o.value(QStringLiteral("Name")).toString();
            if (o.value(QStringLiteral("Type")).toString() == QStringLiteral("dataset"))
                r.detalhes.insert(nome, rendLerDataSet(o));
            else
                r.campos.insert(nome, o.value(QStringLiteral("Value")).toString());
        }
        registros << r;
    }
    return registros;
}

}  // namespace

// Looks at the record's own fields only; nested datasets do not count. A record without fields is
// empty.
bool RegistroRelatorio::vazio() const
{
    for (const QString &v : campos)
        if (!v.isEmpty())
            return false;
    return true;
}

QHash<QString, QList<RegistroRelatorio>> LerDadosRelatorio(const QString &json)
{
    QJsonParseError erro;
    const QJsonDocument doc = QJsonDocument::fromJson(json.toUtf8(), &erro);
    // Valid JSON whose top level is an object is refused too.
    if (erro.error != QJsonParseError::NoError || !doc.isArray())
        throw AssinadorError(QStringLiteral("Os dados do relatório não são um JSON válido: %1").arg(erro.errorString()));
    QHash<QString, QList<RegistroRelatorio>> r;
    // When two datasets share a name, the later one replaces the earlier.
    for (const QJsonValue &v : doc.array())
        r.insert(v.toObject().value(QStringLiteral("Name")).toString(), rendLerDataSet(v.toObject()));
    return r;
}

CamposDoRelatorio::CamposDoRelatorio(const XsdMappingFile &mapping, const QString &secao)
{
    for (const auto &e : mapping.entries())
        if (e.Section.compare(secao, Qt::CaseInsensitive) == 0)
            m_entradas << qMakePair(e.Name, e.Value);
}

QString CamposDoRelatorio::nome(const QString &sufixo) const
{
    // The leading slash makes the suffix match whole path steps: "emit/CNPJ" fits
    // "infCte/emit/CNPJ" but not "infCte/xemit/CNPJ". The full comparison covers an XPath that is
    // just the suffix. The first match wins, so a short suffix such as "CNPJ" may need its parent
    // step to be unambiguous.
    const QString s = QLatin1Char('/') + sufixo;
    for (const auto &[nome, xpath] : m_entradas)
        if (xpath.endsWith(s, Qt::CaseInsensitive) || xpath.compare(sufixo, Qt::CaseInsensitive) == 0)
            return nome;
    return {};
}

QString CamposDoRelatorio::valor(const RegistroRelatorio &r, const QString &sufixo) const
{
    const QString n = nome(sufixo);
    // An unmapped suffix gives an empty value, without asking the record for a field with an empty
    // name.
    return n.isEmpty() ? QString() : r.valor(n).trimmed();
}

QString ChaveEmGrupos(const QString &chave)
{
    QStringList grupos;
    // A 44-digit key gives 11 groups of four. Other lengths leave a shorter last group: "1234567"
    // becomes "1234 567".
    for (int i = 0; i < chave.size(); i += 4)
        grupos << chave.mid(i, 4);
    return grupos.join(QLatin1Char(' '));
}

void RenderizadorPaginas::registrarLayout(const QString &modelo, Layout layout)
{
    // Registering a name again replaces its layout.
    m_layouts.insert(rendChaveDoModelo(modelo), std::move(layout));
}

cv::print::PageDocument RenderizadorPaginas::paginas(const PrintSettings &settings) const
{
    const auto it = m_layouts.constFind(rendChaveDoModelo(settings.modelo));
    if (it == m_layouts.constEnd())
        throw AssinadorError(QStringLiteral("Modelo de relatório desconhecido: \"%1\"").arg(settings.modelo));
    cv::print::PageDocument doc = (*it)(settings);
    // Zero or negative copies count as one.
    doc.setup.copies = qMax(1, settings.copias);
    return doc;
}

void RenderizadorPaginas::imprimir(const PrintSettings &settings)
{
    cv::print::PageDocument doc = paginas(settings);
    doc.setup.copies = qMax(1, settings.copias);
    // Cleared only after the pages exist, so an unknown model leaves the previous list untouched,
    // while a failed write leaves it empty.
    m_gerados.clear();
    // A file name takes precedence over the printer: the PDF is written and nothing is printed.
    if (!settings.salvarComo.isEmpty()) {
        const QString arquivo = cv::print::exportPdf(doc, settings.salvarComo);
        if (arquivo.isEmpty())
            throw AssinadorError(QStringLiteral("Não foi possível gravar \"%1\".").arg(settings.salvarComo));
        m_gerados << arquivo;
        return;
    }
    if (!cv::print::printPages(doc, settings.impressora))
        throw AssinadorError(QStringLiteral("Não foi possível imprimir na impressora \"%1\".").arg(settings.impressora));
}

void RenderizadorPaginas::visualizar(const PrintSettings &settings) { cv::print::previewPages(paginas(settings)); }

void RenderizadorPaginas::editarModelo(const PrintSettings &settings)
{
    // Built before the file is touched, so an unknown model throws without leaving a JSON file
    // behind.
    const cv::print::PageDocument doc = paginas(settings);
    const QDir pasta(QDir(os::installFolder()).filePath(QStringLiteral("Templates")));
    QDir().mkpath(pasta.path());
    // "Retrato.rtm" is written as "retrato.json", overwriting the one from an earlier call.
    const QString arquivo = pasta.filePath(QFileInfo(rendChaveDoModelo(settings.modelo)).completeBaseName() + QStringLiteral(".json"));
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(settings.dadosRelatorio.toUtf8()) < 0)
        throw AssinadorError(QStringLiteral("Não foi possível gravar \"%1\".").arg(arquivo));
    // Closing flushes the buffered data, so the file is complete before the message names it.
    f.close();
    m_gerados = {arquivo};
    cv::print::printMessage(QStringLiteral("Os modelos deste sistema não têm editor. Os dados do relatório foram gravados em \"%1\".")
                                .arg(QDir::toNativeSeparators(arquivo)));
    cv::print::previewPages(doc);
}

void RenderizadorPaginas::exportar(const PrintSettings &settings)
{
    if (settings.salvarComo.isEmpty())
        throw AssinadorError(QStringLiteral("Informe o arquivo em que o relatório será exportado (SalvarComo)."));
    const cv::print::PageDocument doc = paginas(settings);
    m_gerados.clear();
    // Every format other than 2 produces a PDF.
    if (settings.formato != 2) {
        const QString arquivo = cv::print::exportPdf(doc, settings.salvarComo);
        if (arquivo.isEmpty())
            throw AssinadorError(QStringLiteral("Não foi possível gravar \"%1\".").arg(settings.salvarComo));
        m_gerados << arquivo;
        return;
    }
    // Format 2 is ours to define: one PNG per page at 200 dpi.
    const QFileInfo alvo(settings.salvarComo);
    // The given extension is dropped: "saida/nota.pdf" yields "saida/nota_1.png",
    // "saida/nota_2.png" and so on.
    const QString base = alvo.dir().filePath(alvo.completeBaseName());
    QDir().mkpath(alvo.absolutePath());
    const QSizeF mm = doc.setup.pageSizeMm();
    const double dpi = 200;
    for (int i = 0; i < doc.pages.size(); ++i) {
        // Millimetres become inches and then pixels: an A4 page of 210 x 297 mm gives 1654 x 2339.
        QImage imagem(qRound(mm.width() / 25.4 * dpi), qRound(mm.height() / 25.4 * dpi), QImage::Format_RGB32);
        // QImage stores resolution per metre, so 200 dpi is 200 / 0.0254, rounded to 7874.
        imagem.setDotsPerMeterX(qRound(dpi / 0.0254));
        imagem.setDotsPerMeterY(qRound(dpi / 0.0254));
        imagem.fill(Qt::white);
        {
            // The inner block destroys the painter, and so ends the painting, before the image is
            // saved.
            QPainter p(&imagem);
            cv::print::paintPage(p, QRectF(QPointF(0, 0), QSizeF(imagem.size())), doc.pages[i], doc.setup);
        }
        const QString arquivo = base + QStringLiteral("_%1.png").arg(i + 1);
        // A failure on a later page leaves the earlier images on disk and in m_gerados.
        if (!imagem.save(arquivo, "PNG"))
            throw AssinadorError(QStringLiteral("Não foi possível gravar \"%1\".").arg(arquivo));
        m_gerados << arquivo;
    }
}

RenderizadorPaginas &InstalarRenderizadorDePaginas()
{
    // Created and filled once, on the first call. The static pointer keeps the renderer alive, so
    // the returned reference stays valid even if the default is changed.
    static const std::shared_ptr<RenderizadorPaginas> padrao = [] {
        auto r = std::make_shared<RenderizadorPaginas>();
        RegistrarLayoutsDacte(*r);
        RegistrarLayoutsDamdfe(*r);
        return r;
    }();
    // Every call makes it the default again: a component created later prints even when
    // someone cleared the default in between.
    Assinador::setRenderizadorPadrao(padrao);
    return *padrao;
}

void RegistrarLayoutsDacte(RenderizadorPaginas &renderizador)
{
    // Both models share one layout function; the flag, false for "retrato.rtm" and true for
    // "paisagem.rtm", is all that differs.
    renderizador.registrarLayout(QStringLiteral("retrato.rtm"), [](const PrintSettings &s) { return PaginasDoDacte(s, false); });
    renderizador.registrarLayout(QStringLiteral("paisagem.rtm"), [](const PrintSettings &s) { return PaginasDoDacte(s, true); });
}

}  // namespace cv::fiscal
