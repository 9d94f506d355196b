/*
 * Describes two copies of a bill and an occurrence report as grids of cells, and answers the field
 * lookups made while they are rendered. The layouts hold field names, not values: they are built
 * on first use, kept for the life of the process and combined with a RegistroDeImpressao at print
 * time. Both copies share partes() and faturaEConhecimento(), with a flag choosing between
 * character columns and page positions. The invoice list has to come before the blocks placed with
 * run(), because it sets the running line they count from. For the page copy, paginaDaCopia()
 * renders the grid first and then draws its cells on an A4 canvas.
 */
#include "billoflading/CopiaDoConhecimento.h"

#include "platform/print/Report.h"
#include "shell/Impressao.h"

#include <QDate>
#include <QDateTime>

namespace cv::billoflading::copia {

using namespace cv::print::layout;
using cv::print::Pitch;

namespace {

// Both text() and rowText() pass through here, so a change of format reaches header fields and
// list rows alike. A timestamp loses its time of day.
QString textoDaCopia(const QVariant &v)
{
    // A database null can be a valid variant that still has a type; without the null test it would
    // go on to the switch and be converted like a real value.
    if (!v.isValid() || v.isNull())
        return {};
    switch (v.metaType().id()) {
    case QMetaType::QDate: return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QDateTime: return v.toDateTime().date().toString(QStringLiteral("dd/MM/yyyy"));
    // Fifteen significant digits hide binary rounding: 0.1 + 0.2 gives 0,3. Trailing zeros are
    // lost too, 12.50 giving 12,5, so amounts that need fixed decimals are laid out with
    // formatted() instead.
    case QMetaType::Double:
    case QMetaType::Float: return QString::number(v.toDouble(), 'g', 15).replace(u'.', u',');
    default: return v.toString();
    }
}

QString tracos(int n, char c = '-') { return QString(n, QLatin1Char(c)); }
QString brancos(int n) { return QString(n, u' '); }

// The parties' blocks: sender from line 6, recipient from 11, payer from 16. `corta` cuts the
// address to 25 characters (the page copy); `emCima` prints the value over 18 blanks at the
// label's column (the page copy) instead of at the label's column plus 18 (the text grid).
struct ParteDaCopia {
    int linha;
    // Each label is 18 characters long, the same 18 that partes() passes to depois(). A longer
    // label would run into the value.
    const char *rotulo;
    // Names of record fields, looked up only when the layout is rendered.
    const char *razao, *tipo, *endereco, *numero, *cidade, *uf, *cep, *cnpj, *inscricao, *pessoa, *telefone;
};
// The payer's name and CNPJ do not follow the Res prefix of its other fields, so the names are
// listed here rather than built from a prefix as montaBoletim() does.
const ParteDaCopia kPartesDaCopia[] = {
    {6, "Remetente       : ", "RemRazaoSocial", "RemTipoDeEndereco", "RemEndereco", "RemNumero", "RemCidade", "RemUf", "RemCep",
     "RemCnpj", "RemInscricao", "RemPessoa", "RemTelefone"},
    {11, "Destinatário    : ", "DesRazaoSocial", "DesTipoDeEndereco", "DesEndereco", "DesNumero", "DesCidade", "DesUf", "DesCep",
     "DesCnpj", "DesInscricao", "DesPessoa", "DesTelefone"},
    {16, "Resp pelo Frete : ", "Responsavel", "ResTipoDeEndereco", "ResEndereco", "ResNumero", "ResCidade", "ResUf", "ResCep",
     "CnpjResponsavelPeloFrete", "ResInscricao", "ResPessoa", "ResTelefone"},
};

struct Frete {
    const char *rotulo, *campo;
};
// The order here is the order on paper. The 16 entries take L+7 to L+22, directly above the
// closing rule at L+23; another entry would land on that rule unless it is moved as well.
const Frete kFretes[] = {
    {"Frete Peso         : ", "FretePeso"},          {"Frete Percentual   : ", "FretePercentual"},
    {"Frete Valor        : ", "FreteValor"},         {"Peso Excedente     : ", "FretePesoExcedente"},
    {"Cat                : ", "FreteCat"},           {"Despacho           : ", "FreteDespacho"},
    {"Gris               : ", "FreteGris"},          {"Pedagio            : ", "FretePedagio"},
    {"Seguro             : ", "FreteSeguro"},        {"Taxas              : ", "FreteTaxas"},
    {"Outros             : ", "FreteOutros"},        {"Frete por N Fiscal : ", "FretePorNotaFiscal"},
    {"Taxa de Coleta     : ", "FreteColeta"},        {"Taxa de Entrega    : ", "FreteEntrega"},
    {"Outros/ICMS/ISS    : ", "FreteIcmsIss"},       {"Total              : ", "FreteTotal"},
};

// Yields a reference to the field, not its value, which is why a layout can be built before any
// record exists.
Text f(const char *campo) { return fld(QString::fromUtf8(campo)); }
Text l(const char *texto) { return lit(QString::fromUtf8(texto)); }
// Passed to when(), it removes the whole cell, so a date that is absent does not leave its label
// behind.
Cond presente(const char *campo) { return !blank(f(campo)); }

// A value that follows a label printed at the same place.
Cell depois(LinePos linha, bool emCima, int coluna, int brancosAntes, Text valor)
{
    // With column 3 and 18 blanks, the text grid puts the value at column 21. On the page a column
    // is 1 mm but a character of Courier New 10 is about 2.1 mm wide, so column 21 would fall
    // inside the label; leading blanks in the same font move the value past it, whatever the
    // scale.
    return emCima ? cell(linha, coluna, lit(brancos(brancosAntes)) + valor) : cell(linha, coluna + brancosAntes, valor);
}

// Lines 6 to 19.
void partes(QList<LayoutItem> &itens, bool pagina)
{
    // The same spot in two units: 130 mm across the sheet, or character 85 of the 144 in the text
    // grid.
    const int colunaDoContato = pagina ? 130 : 85;
    for (const ParteDaCopia &p : kPartesDaCopia) {
        // On the page the address line starts about 41 mm in and the contact column is at 130 mm,
        // which leaves room for some 42 characters of street type, address and number together.
        // The cut keeps a long address out of the contact data.
        const Text endereco = pagina ? first(25, f(p.endereco)) : f(p.endereco);
        itens << cell(p.linha, 3, l(p.rotulo)) << depois(p.linha, pagina, 3, 18, f(p.razao))
              << depois(p.linha + 1, pagina, 3, 18, f(p.tipo) + lit(QStringLiteral(" ")) + endereco + lit(QStringLiteral(", ")) + f(p.numero))
              << cell(p.linha + 1, colunaDoContato, l("Pessoa  : ") + f(p.pessoa))
              << depois(p.linha + 2, pagina, 3, 18, f(p.cidade) + l(" - ") + f(p.uf) + l(" - ") + f(p.cep))
              << cell(p.linha + 2, colunaDoContato, l("Telefone: ") + f(p.telefone))
              << depois(p.linha + 3, pagina, 3, 18, f(p.cnpj) + l(" - ") + f(p.inscricao));
    }
}

// One invoice row per line from 24; the running line ends on L = 24 + the number of invoices.
Custom linhasDasNotas(QList<LayoutItem> linha)
{
    // The cells are captured by value because the step runs at render time, long after the
    // function that built the list has returned.
    return custom(QStringLiteral("notas"), [linha](LayoutContext &c) {
        const int n = c.source.rowCount(QStringLiteral("Notas"));
        for (int i = 0; i < n; ++i) {
            // The current list and row are what col() and numCol() read from, and the current line
            // is what run(0) stands on, so all three are set before the cells are rendered.
            c.list = QStringLiteral("Notas");
            c.row = i;
            c.line = 24 + i;
            renderItems(linha, c);
        }
        // The totals that follow use names the rows also have, such as Peso and Volumes. Leaving
        // the list context here makes them read the record's own fields instead of the last
        // invoice.
        c.list.clear();
        c.row = -1;
        c.line = 24 + n;
    });
}

// L+3 to L+22 of both copies: the invoice block, the bill block and the freight components.
void faturaEConhecimento(QList<LayoutItem> &itens, bool pagina, int largura)
{
    // Positions here are relative to L, so these items must be appended after linhasDasNotas().
    // `largura` counts dashes, not columns.
    itens << cell(run(2), 3, lit(tracos(largura))) << cell(run(3), 3, l("Fatura           :"))
          << depois(run(3), pagina, 3, 18, f("FatRazaoSocial")) << depois(run(4), pagina, 3, 18, f("Fatura") + l(" - ") + f("SerieDaFatura"))
          << cell(run(5), 3, l("Emissao: ") + f("FatEmissao")).when(presente("FatEmissao"))
          << cell(run(5), pagina ? 55 : 44, l("Venc: ") + f("Vencimento")).when(presente("Vencimento"))
          << cell(run(5), pagina ? 100 : 78, l("Pagto: ") + f("Liquidacao")).when(presente("Liquidacao"));
    // The page copy aligns amounts by padding them to nine characters, a five-character amount
    // getting four blanks, because its cells are drawn from their left edge at a millimetre
    // position. The text grid can align on the ending column directly.
    if (pagina)
        itens << cell(run(5), 160, l("Valor: ")) << cell(run(5), 175, padLeft(9, formatted(QStringLiteral("###,##0.00"), num(QStringLiteral("ValorDaFatura")))));
    else
        itens << cell(run(5), 128, l("Valor: ") + formatted(QStringLiteral("###,##0.00"), num(QStringLiteral("ValorDaFatura"))))
                     .align(Align::RightEndsAt);
    // The offset is 19 rather than 18 because this label has no blank after its colon. It also
    // matches the 19 blanks that open the labels below, whose text therefore starts under this
    // value.
    itens << cell(run(6), 3, lit(tracos(largura))) << cell(run(7), 3, l("Conhecimento     :"))
          << depois(run(7), pagina, 3, 19, first(8, f("Conhecimento")) + l(" - ") + f("FilialOrigem") + l(" - ") + f("CifFob"))
          << cell(run(8), 3, l("                   Filial Destino  : ") + f("FilialDestino"))
          << cell(run(9), 3, l("                   Emissao CTRC    : ") + f("DataDeEmissao"))
          << cell(run(10), 3, l("                   Data de Entrega : ") + f("DataDeEntrega")).when(presente("DataDeEntrega"))
          << cell(run(11), 3, l("                   Emitido por     : ") + f("Usuario"))
          << cell(run(12), 3, l("                   Tabela          : ") + f("Tabela"))
          << cell(run(13), 3, l("                   Vigencia        : ") + f("Vigencia"))
          << cell(run(14), 3, l("                   Rota            : ") + f("Rota"))
          << cell(run(15), 3, l("                   Tarifa          : ") + f("Tarifa"));
    // Starts level with the bill's own line: the freight components run down the right side while
    // the bill's details fill the left as far as L+15.
    int i = 7;
    for (const Frete &fr : kFretes) {
        const Text valor = formatted(QStringLiteral("###,##0.00"), num(QString::fromUtf8(fr.campo)));
        if (pagina)
            itens << cell(run(i), 130, l(fr.rotulo)) << cell(run(i), 176, padLeft(9, valor));
        else
            itens << cell(run(i), 110, l(fr.rotulo)) << cell(run(i), 142, valor).align(Align::RightEndsAt);
        ++i;
    }
    itens << cell(run(23), 3, lit(tracos(largura)));
}

// Columns are character positions. The 139 dashes from column 3 end at 141, inside the 144 columns
// declared at the end, and the other rules and right-hand cells are measured against that edge.
TextLayout montaCopiaMatricial()
{
    QList<LayoutItem> itens{
        cell(2, 3, lit(tracos(139))),
        cell(3, 3, l("IMPRESSAO: ") + f("Impressao")),
        cell(3, 71, l("COPIA DE CONHECIMENTO"), cv::print::Bold).align(Align::Center),
        cell(3, 120, l("CTRC NR: ") + first(8, f("Conhecimento")) + l(" - ") + f("FilialOrigem")),
        cell(4, 3, lit(tracos(139))),
    };
    partes(itens, false);
    // Natureza and Especie are printed into gaps left in the heading text. Cutting them to 16
    // characters ends the first at column 114, before the next label, and the second at 141, where
    // the rule ends. Invoice rows and totals repeat the same ending columns, 58 and 79, so they
    // have to be moved together.
    itens << cell(21, 3, lit(tracos(139)))
          << cell(22, 3, l("Dados N. Fiscal :  N.Fiscal        Volumes         Peso        Valor da Nota          Natureza:      "
                           "             Especie:"))
          << cell(22, 99, first(16, f("Natureza"))) << cell(22, 126, first(16, f("Especie")))
          << cell(23, 3, lit(brancos(19) + tracos(120)))
          << linhasDasNotas({cell(run(0), 22, col(QStringLiteral("NotaFiscal"))), cell(run(0), 43, col(QStringLiteral("Volumes"))),
                             cell(run(0), 58, formatted(QStringLiteral("#####0.000"), numCol(QStringLiteral("Peso")))).align(Align::RightEndsAt),
                             cell(run(0), 79, formatted(QStringLiteral("###,##0.00"), numCol(QStringLiteral("ValorDaNota"))))
                                 .align(Align::RightEndsAt)})
          << cell(run(0), 3, lit(brancos(35) + tracos(41))) << cell(run(1), 43, f("Volumes"))
          << cell(run(1), 58, formatted(QStringLiteral("#####0.000"), num(QStringLiteral("Peso")))).align(Align::RightEndsAt)
          << cell(run(1), 79, formatted(QStringLiteral("###,##0.00"), num(QStringLiteral("ValorDaNota")))).align(Align::RightEndsAt);
    faturaEConhecimento(itens, false, 139);
    return TextLayout{{.lines = 66, .columns = 144, .pitch = Pitch::S17cpp, .title = l("Impressão do Conhecimento")}, itens};
}

// Columns are millimetres on the sheet while text keeps its font width. That is why 94 dashes,
// about 199 mm, span the page although the cells to the right go past column 150.
TextLayout montaCopiaDaPagina()
{
    QList<LayoutItem> itens{
        cell(2, 3, lit(tracos(94))),
        cell(3, 3, l("IMPRESSAO: ") + f("Impressao")),
        cell(3, 80, l("COPIA DE CONHECIMENTO"), cv::print::Bold),
        cell(3, 157, l("CTRC NR: ") + first(8, f("Conhecimento")) + l(" - ") + f("FilialOrigem")),
        cell(4, 3, lit(tracos(94))),
    };
    partes(itens, true);
    // Natureza and Espécie stand on the lines of the first two invoices. Ten characters of label
    // and ten of value take about 42 mm from column 3, so they end before the invoice numbers at
    // 56.
    itens << cell(21, 3, lit(tracos(94)))
          << cell(22, 3, l("Dados N. Fiscal :    N.Fiscal        Volumes         Peso        Valor da Nota"))
          << cell(23, 3, l("                     -------------------------------------------------------------------------"))
          << cell(24, 3, l("Natureza: ") + first(10, f("Natureza"))) << cell(25, 3, l("Espécie : ") + first(10, f("Especie")))
          << linhasDasNotas({cell(run(0), 56, col(QStringLiteral("NotaFiscal"))), cell(run(0), 90, col(QStringLiteral("Volumes"))),
                             cell(run(0), 107, padLeft(9, formatted(QStringLiteral("##,##0.00"), numCol(QStringLiteral("Peso"))))),
                             cell(run(0), 152, padLeft(9, formatted(QStringLiteral("###,##0.00"), numCol(QStringLiteral("ValorDaNota")))))})
          << cell(run(0), 3, l("                                     -------------------------------------------"))
          << cell(run(1), 90, f("Volumes"))
          << cell(run(1), 107, padLeft(9, formatted(QStringLiteral("#####0.000"), num(QStringLiteral("Peso")))))
          << cell(run(1), 152, padLeft(9, formatted(QStringLiteral("###,##0.00"), num(QStringLiteral("ValorDaNota")))));
    faturaEConhecimento(itens, true, 94);
    // a grid to lay the page out on, never printed as text
    return TextLayout{{.lines = 80, .columns = 220, .title = l("Cópia de Conhecimento")}, itens};
}

// A single page with fixed lines, so nothing here depends on the running line.
TextLayout montaBoletim()
{
    // Reads the first invoice directly, since no list is being walked when these cells are
    // rendered. Further invoices of the bill are not printed on this report.
    const Num pesoDaNota([](const LayoutContext &c) { return c.source.rowNumber(QStringLiteral("Notas"), 0, QStringLiteral("Peso")); });
    const Num valorDaNota(
        [](const LayoutContext &c) { return c.source.rowNumber(QStringLiteral("Notas"), 0, QStringLiteral("ValorDaNota")); });
    // rowNumber() answers 0 for an empty list, which would print as a weight and a value of zero.
    // The number and volumes beside them need no such guard, as rowText() answers empty text.
    const Cond temNota = hasRows(QStringLiteral("Notas"));
    QList<LayoutItem> itens{
        cell(2, 3, f("EmpresaRazaoSocial")),
        cell(3, 3, trim(f("FilEndereco")) + l(", ") + f("FilNumero")),
        cell(4, 3, trim(f("FilCidade")) + l(" - ") + f("SessaoUf") + l(" - ") + f("FilCep")),
        cell(5, 3, f("FilCnpj")),
        cell(7, 10, l("BOLETIN DE OCORRENCIA NR: ") + f("Lancamento")),
        cell(7, 60, f("Impressao")),
        cell(8, 3, lit(tracos(77))),
        cell(10, 3, l("R E M E T E N T E")),
    };
    // Sender and recipient have the same four lines, at 12 to 15 and 22 to 25. The prefix
    // completes the field names, Rem with Cidade giving RemCidade, so both parties must offer the
    // same set of suffixes.
    for (const auto &[linha, p] : {std::pair{12, "Rem"}, std::pair{22, "Des"}}) {
        const QString x = QLatin1String(p);
        itens << cell(linha, 3, fld(x + QLatin1String("RazaoSocial")))
              << cell(linha + 1, 3, fld(x + QLatin1String("TipoDeEndereco")) + l(" ") + fld(x + QLatin1String("Endereco")) + l(", ") + fld(x + QLatin1String("Numero")))
              << cell(linha + 2, 3, fld(x + QLatin1String("Bairro")) + l(" - ") + fld(x + QLatin1String("Cidade")) + l(" - ") + fld(x + QLatin1String("Uf")) + l(" - ") + fld(x + QLatin1String("Cep")))
              << cell(linha + 3, 3, fld(x + QLatin1String("Cnpj")));
    }
    // The occurrence text has the 17 lines from 37 to 53, which keeps it above the place and date
    // on 57 and the signature on 62 and 63.
    itens << cell(18, 3, lit(tracos(77))) << cell(20, 3, l("D E S T I N A T A R I O")) << cell(27, 3, lit(tracos(77)))
          << cell(28, 3, l("CTRC        Emissao   Nota Fiscal     Volumes       Peso        Valor da Nota"))
          << cell(29, 3, lit(tracos(77))) << cell(30, 3, f("Conhecimento")) << cell(30, 12, f("DataDeEmissao"))
          << cell(30, 28, rowField(QStringLiteral("Notas"), 0, QStringLiteral("NotaFiscal")))
          << cell(30, 43, rowField(QStringLiteral("Notas"), 0, QStringLiteral("Volumes")))
          << cell(30, 59, formatted(QStringLiteral("#####0.000"), pesoDaNota)).align(Align::RightEndsAt).when(temNota)
          << cell(30, 80, formatted(QStringLiteral("###,##0.00"), valorDaNota)).align(Align::RightEndsAt).when(temNota)
          << cell(35, 3, l("OCORRENCIA ") + f("CodigoDaOcorrencia") + l(" - ") + first(50, f("Descricao")))
          << Lines{.list = QStringLiteral("Historico"), .item = col(QStringLiteral("Historico")), .firstLine = 37, .lastLine = 53, .column = 3}
          << cell(57, 3, l("                                             SAO PAULO,    ") + f("Impressao"))
          << cell(62, 3, lit(brancos(45) + tracos(31))) << cell(63, 3, lit(brancos(56) + QStringLiteral("ASSINATURA")));
    return TextLayout{{.lines = 66, .columns = 80, .pitch = Pitch::S10cpp, .title = l("Impressão da Ocorrência")}, itens};
}

} // namespace

// A name that is not in the record gives empty text, not an error, so a misspelt field in a layout
// shows up only as a blank on paper.
QString RegistroDeImpressao::text(const QString &field) const { return textoDaCopia(campos.value(field)); }
// Absent, null and non-numeric values all come out as 0; isNull() is the way to tell a missing
// value from a real zero.
double RegistroDeImpressao::number(const QString &field) const { return campos.value(field).toDouble(); }
bool RegistroDeImpressao::isNull(const QString &field) const
{
    const QVariant v = campos.value(field);
    return !v.isValid() || v.isNull();
}
// An unknown list counts as having no rows.
int RegistroDeImpressao::rowCount(const QString &list) const { return int(listas.value(list).size()); }
QString RegistroDeImpressao::rowText(const QString &list, int row, const QString &field) const
{
    // Each value() falls back to an empty default, so an unknown list, a row past the end or an
    // unknown field all give empty text.
    return textoDaCopia(listas.value(list).value(row).value(field));
}
double RegistroDeImpressao::rowNumber(const QString &list, int row, const QString &field) const
{
    return listas.value(list).value(row).value(field).toDouble();
}
bool RegistroDeImpressao::predicate(const QString &name) const
{
    // No named predicates exist for these records. Throwing makes a layout that asks for one fail
    // at once instead of printing with a wrong condition.
    throw LayoutError("predicate " + name.toStdString() + " unknown");
}
QStringList RegistroDeImpressao::lookup(const QString &) const { return {}; }

const TextLayout &copiaMatricial()
{
    // Built on the first call, which C++ guarantees happens once even with several threads. The
    // reference returned stays valid until the program ends.
    static const TextLayout l = montaCopiaMatricial();
    return l;
}

const TextLayout &copiaDaPagina()
{
    static const TextLayout l = montaCopiaDaPagina();
    return l;
}

const TextLayout &boletimDeOcorrencia()
{
    static const TextLayout l = montaBoletim();
    return l;
}

cv::print::PageDocument paginaDaCopia(const RegistroDeImpressao &registro)
{
    const cv::print::TextJob grade = renderLayout(copiaDaPagina(), registro, false);
    cv::print::PageDocument doc;
    doc.setup = cv::print::PageSetup::a4();
    doc.setup.marginsMm = {0, 0, 0, 0};
    doc.setup.title = QString::fromUtf8("Cópia de Conhecimento");
    cv::print::Canvas canvas(doc);
    shell::TImpressao imp;   // "Courier New" 10, lines of 4 mm, columns of 1 mm
    imp.DefineSistema(&canvas);
    for (const cv::print::TextPage &p : grade.document().pages)
        for (const cv::print::TextCell &c : p.cells) {
            // Style is a set of flags, so bold is tested as a bit and not by equality. Both calls
            // take the line before the column.
            if (c.style & cv::print::Bold)
                imp.ImprimeNegrito(c.text, c.line, c.column);
            else
                imp.Imprime(c.text, c.line, c.column);
        }
    return doc;
}

} // namespace cv::billoflading::copia
