/*
 * Prints a bank payment slip by laying fields of three datasets of a form onto a fixed grid of
 * lines and columns. A bank code picks a layout, built on its first use and kept for the life of
 * the program, and the layout asks a source object for its values by names such as "Dup.Fatura".
 * Layouts therefore hold field names, fixed text and conditions, never a record's values, so one
 * layout serves any number of slips. Printing comes first, and for bank 356 the application server
 * is told afterwards.
 */
#include "collection/printouts/Bloquetos.h"

#include "collection/printouts/ImprimeBloqueto.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/text/NumberFormat.h"

namespace cv::collection::printouts {

using namespace print::layout;
using print::LinesPerInch;
using print::Pitch;
using print::PrinterModel;

FonteDoBloqueto::FonteDoBloqueto(TForm_Blq &form)
    : m_dup(std::make_unique<DataSetLayoutSource>(form.ClientDataSet_Dup)),
      m_conta(std::make_unique<DataSetLayoutSource>(form.ClientDataSet_Conta)),
      m_cliente(std::make_unique<DataSetLayoutSource>(form.ClientDataSet_Cliente))
{
}

FonteDoBloqueto::~FonteDoBloqueto() = default;

// Splits the name at its first dot and picks the dataset by the part before it: "Cliente.Cnpj"
// gives the client source and "Cnpj". The prefix must match exactly, case included. A name with no
// dot, such as "Fatura", is compared whole, matches no dataset and ends in the LayoutError, so a
// mistyped name stops the printing instead of leaving a blank on the form.
std::pair<const DataSetLayoutSource *, QString> FonteDoBloqueto::onde(const QString &field) const
{
    const qsizetype ponto = field.indexOf(u'.');
    const QString conjunto = field.left(ponto), campo = field.mid(ponto + 1);
    if (conjunto == QLatin1String("Dup"))
        return {m_dup.get(), campo};
    if (conjunto == QLatin1String("Conta"))
        return {m_conta.get(), campo};
    if (conjunto == QLatin1String("Cliente"))
        return {m_cliente.get(), campo};
    throw LayoutError(("campo sem conjunto: " + field).toStdString());
}

QString FonteDoBloqueto::text(const QString &field) const
{
    const auto [fonte, campo] = onde(field);
    return fonte->text(campo);
}

double FonteDoBloqueto::number(const QString &field) const
{
    const auto [fonte, campo] = onde(field);
    return fonte->number(campo);
}

bool FonteDoBloqueto::isNull(const QString &field) const
{
    const auto [fonte, campo] = onde(field);
    return fonte->isNull(campo);
}

// Conditions in these layouts are functions attached with when(), not names looked up in the
// source, so a request for a named predicate is an error.
bool FonteDoBloqueto::predicate(const QString &name) const
{
    throw LayoutError(("predicado desconhecido: " + name).toStdString());
}

namespace {

Text dup(const char *campo) { return fld(QStringLiteral("Dup.") + QLatin1String(campo)); }
Text conta(const char *campo) { return fld(QStringLiteral("Conta.") + QLatin1String(campo)); }
Text cliente(const char *campo) { return fld(QStringLiteral("Cliente.") + QLatin1String(campo)); }

// The date of a date-time field: "dd/mm/yyyy" without the time.
Text data(const char *campo) { return first(10, dup(campo)); }

// "%8.2f": eight characters, two decimals, the decimal comma.
Text dinheiro(const char *campo)
{
    // The full name is built here and captured by value, because the lambda stays in a static
    // layout and runs long after this call has returned.
    const QString f = QStringLiteral("Dup.") + QLatin1String(campo);
    return Text([f](const LayoutContext &c) { return text::format(u"%8.2f", {c.source.number(f)}); });
}

// The test runs at print time against the fee of the record being printed. It is a plain function
// pointer, so a lambda passed here cannot capture anything.
Cond taxa(bool (*teste)(double))
{
    return Cond([teste](const LayoutContext &c) { return teste(c.source.number(QStringLiteral("Dup.ValorTaxaBancaria"))); });
}

Text nome(int n) { return first(n, cliente("RazaoSocial")); }
Text endereco() { return join(QStringLiteral(" "), {cliente("CobTipoDeEndereco"), cliente("CobEndereco"), cliente("CobNumero")}); }
Text cidade() { return join(QStringLiteral(" "), {cliente("CobCidade"), cliente("CobUf"), cliente("CobCep")}); }
Text fatura() { return join(QStringLiteral(" "), {dup("Fatura"), dup("SerieDaFatura")}); }

// The page shared by the forms; just the pitch varies. At eight lines per inch, 32 lines make a
// form four inches high, so a change here moves the start of the next slip on continuous paper.
LayoutPage pagina(Pitch pitch)
{
    LayoutPage p;
    p.lines = 32;
    p.columns = 120;
    p.lpi = LinesPerInch::Oito;
    p.pitch = pitch;
    p.printer = PrinterModel::Epson;
    p.title = lit(QStringLiteral("Bloqueto: ")) + dup("Fatura");
    return p;
}

const QString kQualquerBanco = QStringLiteral("QUALQUER BANCO ATE O VENCIMENTO");
const QString kJuros = QStringLiteral("JUROS AO DIA: R$");

// The groups every bank's form places at its own line and column: the interest line, the four
// free instructions one a line, and the payer (name and CNPJ, then address and city below).
QList<LayoutItem> juros(int linha, int coluna, int colunaDoValor)
{
    return {cell(linha, coluna, kJuros), cell(linha, colunaDoValor, dinheiro("ValorJurosAoDia"))};
}

QList<LayoutItem> instrucoes(int linha, int coluna)
{
    return {cell(linha, coluna, conta("InstrucaoLivre01")), cell(linha + 1, coluna, conta("InstrucaoLivre02")),
            cell(linha + 2, coluna, conta("InstrucaoLivre03")), cell(linha + 3, coluna, conta("InstrucaoLivre04"))};
}

// The name is cut to largura characters so that it ends before the CNPJ on the same line. With the
// default 29, a name at column 9 ends at 37, which leaves room for a CNPJ at 40; moving either
// column means checking that sum again.
QList<LayoutItem> sacado(int linha, int coluna, int colunaDoCnpj, int largura = 29)
{
    return {cell(linha, coluna, nome(largura)), cell(linha, colunaDoCnpj, cliente("Cnpj")), cell(linha + 1, coluna, endereco()),
            cell(linha + 2, coluna, cidade())};
}

// The layout of a form: its page and its items, the groups in the order they print.
TextLayout bloqueto(Pitch pitch, std::initializer_list<QList<LayoutItem>> partes)
{
    TextLayout l{pagina(pitch), {}};
    for (const QList<LayoutItem> &p : partes)
        l.items += p;
    return l;
}

} // namespace

const TextLayout &Blq0001()
{
    // Built once, on the first call, and returned by reference afterwards. That is sound because
    // the cells read their fields when printed, not when the layout is built.
    static const TextLayout l = bloqueto(Pitch::S12cpp, {
        {
            cell(2, 62, data("Vencimento")),
            cell(6, 2, data("Emissao")),
            cell(6, 14, fatura()),
            cell(6, 50, data("Emissao")),
            cell(8, 28, "R$"),
            cell(8, 66, dinheiro("ValorDaDuplicata")),
        },
        juros(11, 2, 20),
        instrucoes(12, 2),
        sacado(20, 6, 43),
    });
    return l;
}

// This form has no free instructions: below the interest line comes the payer.
const TextLayout &Blq0104()
{
    static const TextLayout l = bloqueto(Pitch::S12cpp, {
        {
            cell(3, 5, kQualquerBanco),
            cell(3, 78, data("Vencimento")),
            cell(8, 5, data("Emissao")),
            cell(8, 16, fatura()),
            cell(8, 55, data("Emissao")),
            cell(8, 70, mid(9, 10, dup("NossoNumero"))),
            cell(10, 28, "R$"),
            cell(10, 80, dinheiro("ValorDaDuplicata")),
        },
        juros(13, 5, 28),
        sacado(22, 13, 51),
    });
    return l;
}

const TextLayout &Blq0399()
{
    static const TextLayout l = bloqueto(Pitch::S12cpp, {
        {
            cell(3, 5, kQualquerBanco),
            cell(3, 74, data("Vencimento")),
            cell(8, 5, data("Emissao")),
            cell(8, 16, fatura()),
            cell(8, 55, data("Emissao")),
            cell(8, 70, mid(9, 10, dup("NossoNumero"))),
            cell(10, 76, dinheiro("ValorDaDuplicata")),
            cell(11, 28, "R$"),
            cell(12, 76, dinheiro("Desconto")),
        },
        juros(13, 5, 28),
        sacado(22, 13, 49),
    });
    return l;
}

// The amount printed here is Saldo, where the other forms print ValorDaDuplicata.
const TextLayout &Blq0237()
{
    static const TextLayout l = bloqueto(Pitch::S12cpp, {
        {
            cell(3, 5, kQualquerBanco),
            cell(3, 62, data("Vencimento")),
            cell(7, 1, data("Emissao")),
            cell(7, 12, fatura()),
            cell(7, 47, data("Emissao")),
            cell(9, 28, "R$"),
            cell(9, 62, dinheiro("Saldo")),
        },
        juros(14, 5, 28),
        instrucoes(15, 5),
        sacado(21, 9, 40),
    });
    return l;
}

const TextLayout &Blq0041()
{
    static const TextLayout l{
        pagina(Pitch::S12cpp),
        {
            cell(3, 1, trim(cliente("CobCidade")) + "-" + cliente("CobUf")),
            cell(3, 72, data("Vencimento")),
            cell(7, 1, data("Emissao")),
            cell(7, 16, join(QStringLiteral(" "), {dup("Empresa"), dup("Fatura"), dup("SerieDaFatura")})),
            cell(7, 37, "DS"),
            cell(7, 45, conta("Aceite")),
            cell(7, 50, data("Emissao")),
            cell(9, 24, "R$"),
            cell(9, 74, dinheiro("ValorDaDuplicata")),
            cell(11, 74, dinheiro("Desconto")),
            cell(13, 2, conta("InstrucaoLivre01")),
            cell(14, 2, kJuros),
            cell(14, 23, dinheiro("ValorJurosAoDia")),
            // a negative fee prints as well: only zero leaves the line out
            cell(15, 2, conta("InstrucaoLivre02") + " " + dinheiro("ValorTaxaBancaria")).when(taxa([](double v) { return v != 0; })),
            cell(16, 2, conta("InstrucaoLivre03")),
            cell(16, 74, dinheiro("ValorTaxaBancaria")),
            cell(17, 2, conta("InstrucaoLivre04")),
            cell(19, 2, lit(QStringLiteral("Nosso Numero.: ")) + mid(1, 8, dup("NossoNumero")) + "." + mid(9, 10, dup("NossoNumero"))),
            cell(21, 4, nome(29)),
            cell(21, 45, cliente("Cnpj")),
            cell(22, 4, join(QStringLiteral(" "), {trim(cliente("CobTipoDeEndereco")), trim(cliente("CobEndereco")), trim(cliente("CobNumero"))})),
            cell(23, 4, join(QStringLiteral(" "), {trim(cliente("CobCidade")), cliente("CobUf"), cliente("CobCep")})),
        }};
    return l;
}

const TextLayout &Blq0353()
{
    static const TextLayout l = bloqueto(Pitch::S12cpp, {
        {
            cell(3, 2, kQualquerBanco),
            cell(3, 62, data("Vencimento")),
            cell(7, 2, data("Emissao")),
            cell(7, 23, dup("Fatura")),
            cell(7, 36, dup("SerieDaFatura")),
            cell(7, 49, data("Emissao")),
            cell(9, 25, "R$"),
            cell(9, 70, dinheiro("ValorDaDuplicata")),
        },
        juros(12, 2, 20),
        instrucoes(13, 2),
        sacado(21, 7, 50),
    });
    return l;
}

const TextLayout &Blq0356()
{
    // The finer pitch lets the columns run up to 110, where a ten-character date ends at 119 of
    // the page's 120, and gives the payer's name 50 characters. The fee's label and value are
    // separate cells and must carry the same condition, or one would print without the other. A
    // fee of -1.50 prints nothing here, unlike on the form of bank 041.
    static const TextLayout l = bloqueto(Pitch::S20cpp, {
        {
            cell(1, 110, data("Vencimento")),
            cell(6, 4, data("Emissao")),
            cell(6, 23, dup("Fatura")),
            cell(6, 40, dup("SerieDaFatura")),
            cell(6, 83, data("Emissao")),
            cell(8, 110, dinheiro("ValorDaDuplicata")),
            cell(12, 4, "TAXA BANCARIA: R$").when(taxa([](double v) { return v > 0; })),
            cell(12, 20, dinheiro("ValorTaxaBancaria")).when(taxa([](double v) { return v > 0; })),
        },
        instrucoes(13, 4),
        sacado(20, 10, 80, 50),
    });
    return l;
}

// Returns null for a bank without a form. The code is compared as text, so "1" does not find
// "001".
const TextLayout *LayoutDoBloqueto(const QString &banco)
{
    // The table holds functions rather than layouts, so a lookup builds the layout of the bank
    // asked for and no other.
    const std::pair<const char *, const TextLayout &(*)()> tabela[] = {
        {"001", Blq0001}, {"104", Blq0104}, {"237", Blq0237}, {"041", Blq0041},
        {"353", Blq0353}, {"356", Blq0356}, {"399", Blq0399}};
    for (const auto &[codigo, layout] : tabela)
        if (banco == QLatin1String(codigo))
            return &layout();
    return nullptr;
}

// False means either that the bank has no layout or that printLayout reported failure; a field
// name that cannot be resolved leaves as a LayoutError instead.
bool ImprimeBlq(const QString &banco, TForm_Blq &form)
{
    const TextLayout *layout = LayoutDoBloqueto(banco);
    if (!layout)
        return false;
    const FonteDoBloqueto fonte(form);
    if (!printLayout(*layout, fonte, false))
        return false;
    // Reached after a successful print, so a failed one is never reported to the server as
    // printed. If the call itself throws, the slip is already out. The key comes from the record
    // the dataset stands on, and the series goes before the invoice number, the reverse of the
    // order printed on the forms.
    if (banco == QLatin1String("356")) {
        data::ClientDataSet &d = *form.ClientDataSet_Dup;
        form.faturamento()->appServer().call(QStringLiteral("FaturaImpressa"),
                                             {d.fieldByName(QStringLiteral("Empresa"))->asString(),
                                              d.fieldByName(QStringLiteral("SerieDaFatura"))->asString(),
                                              d.fieldByName(QStringLiteral("Fatura"))->asString()});
    }
    return true;
}

} // namespace cv::collection::printouts
