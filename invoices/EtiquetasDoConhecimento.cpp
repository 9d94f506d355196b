/*
 * Builds one label per volume for a range of bills and prints them in one of three layouts, chosen
 * by the codes "0001", "0002" and "0003". LeEtiquetasDoConhecimento queries the bills with their
 * route and invoices, MontaEtiquetas turns those rows into a list of labels without touching the
 * database, and ImprimeListaDeEtiquetas sends the list to a graphic report or to text layouts. The
 * report and the text layouts both resolve label fields by name through campoDaEtiqueta. The only
 * mutable state kept between calls is the broker pointer, so a replacement must be set before the
 * reading starts.
 */
#include "invoices/EtiquetasDoConhecimento.h"

#include "invoices/Consultas.h"
#include "invoices/Instalacao.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/Report.h"
#include "platform/print/RowSource.h"
#include "platform/print/TextLayout.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "shell/Conexao.h"
#include "shell/Formatacao.h"

#include <QHash>

namespace cv::invoices {

namespace {

using namespace print::layout;

namespace sqlEtq = consulta::etiquetas;

// Not owned and never deleted here; whoever sets it keeps the broker alive while labels are read.
// Null means the operational connection.
remote::ConnectionBroker *g_brokerDasEtiquetas = nullptr;

// Looks the name up in upper case, so "Ordem" and "ORDEM" give the same member. An unknown name
// yields an empty string, so a misspelt field in a layout prints blank instead of failing.
QString campoDaEtiqueta(const EtiquetaDeVolume &e, const QString &campo)
{
    // The keys must be in upper case, because the name is upper-cased before the search. A new
    // label member can be printed only after it gets an entry here.
    static const QHash<QString, QString EtiquetaDeVolume::*> campos{
        {QStringLiteral("FILIALCONTROLE"), &EtiquetaDeVolume::FilialControle},
        {QStringLiteral("EMPRESA"), &EtiquetaDeVolume::Empresa},
        {QStringLiteral("REMETENTE"), &EtiquetaDeVolume::Remetente},
        {QStringLiteral("DESTINATARIO"), &EtiquetaDeVolume::Destinatario},
        {QStringLiteral("NOTAFISCAL"), &EtiquetaDeVolume::NotaFiscal},
        {QStringLiteral("ORDEM"), &EtiquetaDeVolume::Ordem},
        {QStringLiteral("ROTA"), &EtiquetaDeVolume::Rota},
        {QStringLiteral("CONHECIMENTO"), &EtiquetaDeVolume::CONHECIMENTO},
        {QStringLiteral("ENDERECO"), &EtiquetaDeVolume::ENDERECO},
        {QStringLiteral("CIDADE"), &EtiquetaDeVolume::CIDADE},
        {QStringLiteral("UF"), &EtiquetaDeVolume::UF},
        {QStringLiteral("CEP"), &EtiquetaDeVolume::CEP},
        {QStringLiteral("SIGLAORIGEM"), &EtiquetaDeVolume::SiglaOrigem},
        {QStringLiteral("SIGLADESTINO"), &EtiquetaDeVolume::SiglaDestino},
    };
    const QString nome = campo.toUpper();
    // Computed from two members joined without a separator, so it has no entry in the table.
    if (nome == QLatin1String("CODIGODEBARRAS"))
        return e.FilialControle + e.NotaFiscal;
    const auto it = campos.constFind(nome);
    return it == campos.cend() ? QString() : e.*(*it);
}

// Feeds the labels to the banded report one row at a time. It holds its own list, so the caller's
// may go away, and past the end it answers a null value instead of indexing the list.
class LinhasDasEtiquetas : public print::RowSource {
public:
    explicit LinhasDasEtiquetas(QList<EtiquetaDeVolume> e) : m_etiquetas(std::move(e)) {}
    void first() override { m_linha = 0; }
    bool eof() const override { return m_linha >= m_etiquetas.size(); }
    void next() override { ++m_linha; }
    QVariant value(const QString &field) const override
    {
        return eof() ? QVariant() : QVariant(campoDaEtiqueta(m_etiquetas.at(m_linha), field));
    }

private:
    QList<EtiquetaDeVolume> m_etiquetas;
    qsizetype m_linha = 0;
};

// The record is one label ("0002"); the list "Etiquetas" the labels of a page ("0003").
class FonteDaEtiqueta : public LayoutSource {
public:
    // The record is kept as a bare pointer and must outlive this object; the page is held by
    // value. Callers pass a null record for the three-up layout, whose cells read rows instead.
    FonteDaEtiqueta(const EtiquetaDeVolume *registro, QList<EtiquetaDeVolume> pagina, QString ultimaNota)
        : m_registro(registro), m_pagina(std::move(pagina)), m_ultimaNota(std::move(ultimaNota)) {}
    QString text(const QString &field) const override
    {
        // Compared with exact case, unlike the label fields, and answered before the record is
        // checked, so the title also works when there is no record.
        if (field == QLatin1String("UltimaNota"))
            return m_ultimaNota;
        return m_registro ? campoDaEtiqueta(*m_registro, field) : QString();
    }
    // Text that is not a plain number gives 0, as Ordem does because of its slash.
    double number(const QString &field) const override { return text(field).toDouble(); }
    bool isNull(const QString &field) const override { return text(field).isEmpty(); }
    int rowCount(const QString &list) const override { return list == QLatin1String("Etiquetas") ? int(m_pagina.size()) : 0; }
    QString rowText(const QString &list, int row, const QString &field) const override
    {
        // Rows count from 0. A row past the page, or a list other than "Etiquetas", gives an empty
        // string.
        return row >= 0 && row < rowCount(list) ? campoDaEtiqueta(m_pagina.at(row), field) : QString();
    }
    double rowNumber(const QString &list, int row, const QString &field) const override { return rowText(list, row, field).toDouble(); }
    bool predicate(const QString &name) const override { throw LayoutError(("predicado desconhecido: " + name).toStdString()); }
    QStringList lookup(const QString &) const override { return {}; }

private:
    const EtiquetaDeVolume *m_registro;
    QList<EtiquetaDeVolume> m_pagina;
    QString m_ultimaNota;
};

// Nine lines at six per inch make a page 1.5 inches high; the text layouts differ only in their
// columns and cells. The title carries the last invoice of the whole list, so each page of one run
// has the same title.
LayoutPage paginaDaEtiqueta(int colunas)
{
    LayoutPage p;
    p.lines = 9;
    p.columns = colunas;
    p.lpi = print::LinesPerInch::Seis;
    p.pitch = print::Pitch::S12cpp;
    p.printer = print::PrinterModel::Epson;
    p.title = lit(QStringLiteral("ETIQUETA: ")) + fld(QStringLiteral("UltimaNota"));
    return p;
}

// True when the page holds a label at zero-based position k. With two labels on the page,
// positions 0 and 1 print and position 2 stays blank, without its fixed texts.
Cond temEtiqueta(int k)
{
    return Cond([k](const LayoutContext &c) { return c.source.rowCount(QStringLiteral("Etiquetas")) > k; });
}

// Keeps the order and leaves the last page short: seven labels give pages of 3, 3 and 1. An empty
// list gives no page.
QList<QList<EtiquetaDeVolume>> paginasDe3(const QList<EtiquetaDeVolume> &etiquetas)
{
    QList<QList<EtiquetaDeVolume>> paginas;
    for (qsizetype i = 0; i < etiquetas.size(); i += 3)
        paginas << etiquetas.mid(i, 3);
    return paginas;
}

// A column absent from the result reads as an empty string instead of dereferencing null.
QString txt(const data::ClientDataSet &ds, const char *campo)
{
    const data::Field *f = ds.findField(QLatin1String(campo));
    return f ? f->asString() : QString();
}

// Closes first because the same dataset is reused: the route and invoice queries run again for
// each bill. The parameters are set after the command text they belong to and before the open.
void abre(data::ClientDataSet &ds, const char *sql, const QList<data::Param> &params)
{
    ds.close();
    ds.setCommandText(QString::fromUtf8(sql));
    for (const data::Param &p : params)
        ds.setParam(p.name, p.value);
    ds.open();
}

} // namespace

// Drops punctuation and keeps at most eight digits: "01310-100" becomes "01310100". Shorter input
// is not padded.
QString CepDaEtiqueta(const QString &cep)
{
    QString digitos;
    for (const QChar ch : cep)
        if (ch.isDigit())
            digitos += ch;
    return digitos.left(8);
}

// There are two ways of counting. Take a bill of 5 volumes with invoices A (2 volumes) and B (3).
// By bill, it gives five labels, all for A, and ultimaNota is A. By invoice, it gives two labels
// for A and three for B, and ultimaNota is B. A volume count of 0 or less adds no label.
ListaDeEtiquetas MontaEtiquetas(const QList<ConhecimentoDasEtiquetas> &conhecimentos, const QString &empresa, bool porConhecimento)
{
    ListaDeEtiquetas lista;
    for (const ConhecimentoDasEtiquetas &c : conhecimentos) {
        auto acrescenta = [&](const NotaDasEtiquetas &nota, int quantas) {
            for (int n = 1; n <= quantas; ++n) {
                EtiquetaDeVolume e;
                // Not trimmed: this is the first part of the bar code, so any change here changes
                // the code that is scanned.
                e.FilialControle = nota.FilialLancamento + nota.Controle;
                e.Empresa = empresa.trimmed();
                e.Remetente = c.Remetente;
                e.Destinatario = c.Destinatario;
                e.NotaFiscal = nota.NotaFiscal;
                // The position restarts at 1 for each call, and the total is that call's own
                // count, not the size of the list.
                e.Ordem = shell::InteiroComZeros(n, 4) + QLatin1Char('/') + shell::InteiroComZeros(quantas, 4);
                e.Rota = c.SiglaOrigem.trimmed() + QLatin1Char('/') + c.SiglaDestino.trimmed();
                e.CONHECIMENTO = c.Conhecimento;
                // With an empty address type the text starts with a space, which
                // LayoutEtiqueta0002 trims off.
                e.ENDERECO = c.TipoDeEndereco.trimmed() + QLatin1Char(' ') + c.Endereco.trimmed();
                e.CIDADE = c.Cidade;
                e.UF = c.Uf;
                e.CEP = CepDaEtiqueta(c.Cep);
                e.SiglaOrigem = c.SiglaOrigem;
                e.SiglaDestino = c.SiglaDestino;
                lista.etiquetas << e;
            }
        };
        if (porConhecimento) {
            // A bill without invoices still gets its labels, with the invoice and control parts
            // empty, and ultimaNota keeps the value from the bill before.
            const NotaDasEtiquetas primeira = c.notas.isEmpty() ? NotaDasEtiquetas{} : c.notas.first();
            if (!c.notas.isEmpty())
                lista.ultimaNota = primeira.NotaFiscal;
            acrescenta(primeira, c.Volumes);
        } else {
            for (const NotaDasEtiquetas &nota : c.notas) {
                // Set even when the invoice has no volumes, so the title may name an invoice that
                // has no label.
                lista.ultimaNota = nota.NotaFiscal;
                acrescenta(nota, nota.Volumes);
            }
        }
    }
    return lista;
}

std::unique_ptr<print::RowSource> FonteDasEtiquetas(const QList<EtiquetaDeVolume> &etiquetas)
{
    return std::make_unique<LinhasDasEtiquetas>(etiquetas);
}

// The report keeps a pointer to `linhas`, so the caller must keep the rows alive until the report
// has been shown or printed.
std::unique_ptr<print::Report> RelatorioEtiquetas0001(print::RowSource &linhas)
{
    using print::FontSpec;
    using print::ReportItem;
    auto rep = std::make_unique<print::Report>();
    rep->setData(&linhas);
    rep->setup.paperMm = QSizeF(100, 75);
    rep->setup.marginsMm = QMarginsF(3, 3, 3, 3);
    rep->setup.title = QStringLiteral("Etiquetas");
    rep->printIfEmpty = false;
    // Paper width less both margins: 100 - 3 - 3 = 94. The band height follows the same sum, 75 -
    // 3 - 3 = 69, so one label fills a page. A change of paper or margins must be carried into
    // both.
    const double W = 94;
    // The box height in millimetres comes from the font size: 12 pt gives 5.4 mm, a little over
    // the 4.2 mm of the type itself.
    auto campo = [](const QString &nome, double x, double y, double w, double pt, bool negrito = false) {
        ReportItem i = ReportItem::dataField(nome, QRectF(x, y, w, pt * 0.45), nome, QString(), FontSpec{QStringLiteral("Arial"), pt, negrito});
        return i;
    };
    auto rotulo = [](const QString &texto, double x, double y, double w) {
        return ReportItem::label({}, QRectF(x, y, w, 3.5), texto, FontSpec{QStringLiteral("Arial"), 7, true});
    };
    auto expressao = [](const QString &nome, double x, double y, double w, double pt, bool negrito,
                        std::function<QString(const print::RowSource *)> e) {
        ReportItem i;
        i.kind = ReportItem::Kind::Expression;
        i.name = nome;
        i.rectMm = QRectF(x, y, w, pt * 0.45);
        i.font = FontSpec{QStringLiteral("Arial"), pt, negrito};
        i.expression = std::move(e);
        return i;
    };
    // The expressions run after this function has returned, so they capture this helper by copy
    // and nothing local by reference.
    auto valor = [](const print::RowSource *r, const char *c) { return r ? r->value(QLatin1String(c)).toString().trimmed() : QString(); };
    print::Band &b = rep->detail;
    b.heightMm = 69;
    b.frame = true;
    b.items << campo(QStringLiteral("Empresa"), 1, 1, W - 2, 11, true)
            << rotulo(QStringLiteral("Remetente:"), 1, 7, 25) << campo(QStringLiteral("Remetente"), 1, 10.5, W - 2, 9)
            << rotulo(QStringLiteral("Destinatário:"), 1, 15.5, 25) << campo(QStringLiteral("Destinatario"), 1, 19, W - 2, 10, true)
            << campo(QStringLiteral("ENDERECO"), 1, 24, W - 2, 9)
            << expressao(QStringLiteral("CidadeUf"), 1, 28.5, 70, 9, false,
                         [valor](const print::RowSource *r) { return valor(r, "CIDADE") + QStringLiteral(" - ") + valor(r, "UF"); })
            << expressao(QStringLiteral("Cep"), 70, 28.5, W - 71, 9, false,
                         [valor](const print::RowSource *r) { return QStringLiteral("CEP ") + valor(r, "CEP"); })
            << rotulo(QStringLiteral("Nota Fiscal"), 1, 34, 28) << campo(QStringLiteral("NotaFiscal"), 1, 37.5, 28, 12, true)
            << rotulo(QStringLiteral("Volume"), 30, 34, 25) << campo(QStringLiteral("Ordem"), 30, 37.5, 25, 12, true)
            << rotulo(QStringLiteral("Rota"), 56, 34, 37) << campo(QStringLiteral("Rota"), 56, 37.5, 37, 10, true)
            << rotulo(QStringLiteral("Conhecimento"), 1, 44, 40) << campo(QStringLiteral("CONHECIMENTO"), 1, 47.5, 40, 10, true);
    // Centred, with 8 mm free on each side (8 + 78 + 8 = 94), and ending at 67 mm, inside the 69
    // mm band. Its field is the one campoDaEtiqueta computes.
    ReportItem barras;
    barras.kind = ReportItem::Kind::Code;
    barras.name = QStringLiteral("CodigoDeBarras");
    barras.field = QStringLiteral("CodigoDeBarras");
    barras.code = print::CodeKind::Code128;
    barras.rectMm = QRectF(8, 53, W - 16, 14);
    b.items << barras;
    return rep;
}

// One label per page. The layout is built on the first call and shared afterwards, so the returned
// reference stays valid; the label's data comes only from the source passed at printing.
const TextLayout &LayoutEtiqueta0002()
{
    static const TextLayout l{
        paginaDaEtiqueta(50),
        {
            cell(1, 1,
                 lit(QStringLiteral("CNH:")) + fld(QStringLiteral("CONHECIMENTO")) + lit(QStringLiteral(" ")) +
                     first(4, fld(QStringLiteral("SiglaOrigem"))) + lit(QStringLiteral("->")) + first(4, fld(QStringLiteral("SiglaDestino"))),
                 print::Bold | print::Expanded),
            cell(3, 1, fld(QStringLiteral("Destinatario"))),
            cell(4, 1, trim(fld(QStringLiteral("ENDERECO")))),
            cell(5, 1,
                 trim(fld(QStringLiteral("CIDADE"))) + lit(QStringLiteral("  ")) + trim(fld(QStringLiteral("UF"))) + lit(QStringLiteral(" ")) +
                     fld(QStringLiteral("CEP"))),
            cell(7, 1, lit(QStringLiteral("NF: ")) + fld(QStringLiteral("NotaFiscal")) + lit(QStringLiteral("  ")) + fld(QStringLiteral("Ordem")),
                 print::Bold | print::Expanded),
        }};
    return l;
}

const TextLayout &LayoutEtiquetas0003()
{
    static const TextLayout l = [] {
        TextLayout t{paginaDaEtiqueta(132), {}};
        const int colunas[] = {1, 55, 107};
        // Each position k is a column of the page and reads row k of the list, so the number of
        // columns must match the page size cut by paginasDe3.
        for (int k = 0; k < 3; ++k) {
            const int c = colunas[k];
            const QString lista = QStringLiteral("Etiquetas");
            t.items << cell(2, c, lit(QStringLiteral("ZEMBA LOGISTICA")), print::Expanded).when(temEtiqueta(k))
                    << cell(5, c, lit(QStringLiteral("NF: ")) + rowField(lista, k, QStringLiteral("NotaFiscal")), print::Expanded).when(temEtiqueta(k))
                    << cell(5, c + 25, rowField(lista, k, QStringLiteral("Ordem")), print::Expanded).when(temEtiqueta(k));
        }
        return t;
    }();
    return l;
}

// Gives the text pages as lines, using the same layouts and sources as the printing, so a change
// to one belongs in the other. Layout "0001" is graphic and gives an empty grid.
QStringList GradeDasEtiquetas(const QString &layout, const ListaDeEtiquetas &lista)
{
    QStringList grade;
    auto junta = [&grade](const QStringList &pagina) {
        // The form feed goes between pages only: three pages get two of them, with none before the
        // first or after the last.
        if (!grade.isEmpty())
            grade << QStringLiteral("\f");
        grade << pagina;
    };
    if (layout == QLatin1String("0002"))
        for (const EtiquetaDeVolume &e : lista.etiquetas)
            junta(layoutGrid(LayoutEtiqueta0002(), FonteDaEtiqueta(&e, {}, lista.ultimaNota)));
    if (layout == QLatin1String("0003"))
        for (const auto &pagina : paginasDe3(lista.etiquetas))
            junta(layoutGrid(LayoutEtiquetas0003(), FonteDaEtiqueta(nullptr, pagina, lista.ultimaNota)));
    return grade;
}

// An empty list or an unknown layout code prints nothing and returns true. For "0001" the result
// is true once the preview returns.
bool ImprimeListaDeEtiquetas(const QString &layout, const ListaDeEtiquetas &lista)
{
    bool ok = true;
    if (layout == QLatin1String("0001")) {
        if (lista.etiquetas.isEmpty())
            return true;
        // Declared before the report so that it is destroyed after it; the report points to these
        // rows.
        auto linhas = FonteDasEtiquetas(lista.etiquetas);
        auto rep = RelatorioEtiquetas0001(*linhas);
        rep->preview();
    } else if (layout == QLatin1String("0002")) {
        for (const EtiquetaDeVolume &e : lista.etiquetas)
            ok = printLayout(LayoutEtiqueta0002(), FonteDaEtiqueta(&e, {}, lista.ultimaNota), false) && ok;
    } else if (layout == QLatin1String("0003")) {
        for (const auto &pagina : paginasDe3(lista.etiquetas))
            ok = printLayout(LayoutEtiquetas0003(), FonteDaEtiqueta(nullptr, pagina, lista.ultimaNota), false) && ok;
    }
    return ok;
}

void DefineBrokerDasEtiquetas(remote::ConnectionBroker *broker) { g_brokerDasEtiquetas = broker; }

remote::ConnectionBroker &BrokerDasEtiquetas()
{
    // Decided at each call, so passing null to DefineBrokerDasEtiquetas brings back the
    // operational connection.
    return g_brokerDasEtiquetas ? *g_brokerDasEtiquetas : *shell::dmConexao().ConnectionBroker_Operacional;
}

ListaDeEtiquetas LeEtiquetasDoConhecimento(const QString &FilialLancamento, const QString &CtrcInicio, const QString &CtrcFim,
                                           const QString &Serie)
{
    auto novo = [] {
        auto ds = std::make_unique<data::ClientDataSet>();
        ds->setRemoteServer(&BrokerDasEtiquetas());
        ds->setProviderName(QStringLiteral("DataSetProvider_Geral"));
        return ds;
    };
    // Three datasets are needed because the bills stay open and are walked while the other two are
    // reopened for each bill: ten bills make 21 queries.
    auto cnh = novo(), rota = novo(), notas = novo();
    abre(*cnh, sqlEtq::Conhecimentos,
         {{QStringLiteral("FilialLancamento"), FilialLancamento}, {QStringLiteral("CtrcInicio"), CtrcInicio},
          {QStringLiteral("CtrcFim"), CtrcFim}, {QStringLiteral("Serie"), Serie}});
    QList<ConhecimentoDasEtiquetas> lidos;
    for (cnh->first(); !cnh->eof(); cnh->next()) {
        ConhecimentoDasEtiquetas c;
        c.Volumes = cnh->fieldByName(QStringLiteral("Volumes"))->asInteger();
        c.FilialLancamento = txt(*cnh, "FilialLancamento");
        c.Controle = txt(*cnh, "Controle");
        c.Conhecimento = txt(*cnh, "Conhecimento");
        c.Remetente = txt(*cnh, "Remetente");
        c.Destinatario = txt(*cnh, "Destinatario");
        c.TipoDeEndereco = txt(*cnh, "TipoDeEndereco");
        c.Endereco = txt(*cnh, "Endereco");
        c.Cidade = txt(*cnh, "Cidade");
        c.Uf = txt(*cnh, "Uf");
        c.Cep = txt(*cnh, "Cep");
        abre(*rota, sqlEtq::Rota, {{QStringLiteral("Origem"), txt(*cnh, "FilialOrigem")}, {QStringLiteral("Destino"), txt(*cnh, "FilialDestino")}});
        c.SiglaOrigem = txt(*rota, "SiglaOrigem");
        c.SiglaDestino = txt(*rota, "SiglaDestino");
        abre(*notas, sqlEtq::Notas, {{QStringLiteral("FilialLancamento"), c.FilialLancamento}, {QStringLiteral("Controle"), c.Controle}});
        for (notas->first(); !notas->eof(); notas->next())
            c.notas << NotaDasEtiquetas{txt(*notas, "FilialLancamento"), txt(*notas, "Controle"), txt(*notas, "NotaFiscal"),
                                        notas->fieldByName(QStringLiteral("Volumes"))->asInteger()};
        lidos << c;
    }
    const shell::TConfig &cfg = shell::Config();
    return MontaEtiquetas(lidos, cfg.RazaoSocial, instalacao::etiquetasPorConhecimento(cfg));
}

// The whole range is read before anything is printed, so an error while reading leaves no partial
// run. Standard exceptions end here as a message box and do not reach the caller.
void ImprimeEtiquetasDoConhecimento(const QString &FilialLancamento, const QString &CtrcInicio, const QString &CtrcFim,
                                    const QString &Serie, const QString &Layout)
{
    try {
        ImprimeListaDeEtiquetas(Layout, LeEtiquetasDoConhecimento(FilialLancamento, CtrcInicio, CtrcFim, Serie));
    } catch (const std::exception &e) {
        ui::messageBox(QString::fromUtf8(e.what()), {}, ui::MessageButtons::Ok, ui::MessageIcon::Error);
    }
}

} // namespace cv::invoices
