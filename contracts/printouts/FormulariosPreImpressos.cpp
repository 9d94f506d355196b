/*
 * Fills the pre-printed forms "0002", "0008" and "0009" by placing contract data at fixed lines
 * and columns of the paper. Each form is a table of cells plus custom steps that work out amounts,
 * trip times or a bonus while the page is rendered. The tables hold no contract data:
 * montaFormularioPreImpresso picks one, wraps the loaded contract in a FonteDoContrato and renders
 * it, and the cells reach the data through that source. The forms become available under their
 * codes once registraFormulariosPreImpressos has run.
 */
#include "contracts/printouts/FormulariosPreImpressos.h"

#include "contracts/printouts/Cfv.h"
#include "contracts/printouts/FonteDoContrato.h"
#include "contracts/printouts/ImprimeContratoDeFrete.h"
#include "contracts/printouts/ValoresDoContrato.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/TextLayout.h"
#include "shell/Config.h"

#include <QDateTime>
#include <QHash>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace cv::contracts::printouts {

using namespace print::layout;
using print::Expanded;

namespace {

const QString MascaraDoFormulario = QStringLiteral("###,##0.00");

// The cast is unchecked: these tables must be rendered with a FonteDoContrato as source, as
// montaFormularioPreImpresso does. Another source type would be undefined behaviour.
TForm_Cfv &formDoFormulario(const LayoutContext &c) { return static_cast<const FonteDoContrato &>(c.source).form(); }

// Gives null when the dataset is unknown, closed or empty, so callers test the pointer before
// reading.
const data::Field *campoDoFormulario(const TForm_Cfv &form, const char *conjunto, const char *campo)
{
    const data::ClientDataSet *ds = form.dataSet(QStringLiteral("ClientDataSet_") + QLatin1String(conjunto));
    if (!ds || !ds->active() || ds->isEmpty())
        return nullptr;
    return ds->findField(QLatin1String(campo));
}

// A date of the holder as a short date; empty when null or missing.
Text dataDoFormulario(const char *conjunto, const char *campo)
{
    // The lambda keeps the two bare pointers and runs later, at render time, from a table that
    // lives as long as the program. Pass string literals, not the buffer of a temporary string.
    return Text([conjunto, campo](const LayoutContext &c) {
        const data::Field *f = campoDoFormulario(formDoFormulario(c), conjunto, campo);
        return f && !f->isNull() ? f->asDateTime().date().toString(QStringLiteral("dd/MM/yyyy")) : QString();
    });
}

// Builds the "Dataset.Field" name that FonteDoContrato resolves, so ("Veiculo", "Placa") reads
// ClientDataSet_Veiculo and comes out blank when that dataset has no row.
Text doFormulario(const char *conjunto, const char *campo)
{
    return fld(QLatin1String(conjunto) + u'.' + QLatin1String(campo));
}

// type, address and number as the forms' address blanks take them.
Text enderecoDoFormulario(const char *p)
{
    // Each part is trimmed before it is cut, so leading blanks don't use up its width. "RUA", "DAS
    // FLORES" and "12" give "RUA DAS FLORES, 12", while a type of "AVENIDA" is cut to "AVENI".
    return first(5, trim(doFormulario(p, "TipoDeEndereco"))) + " " + first(70, trim(doFormulario(p, "Endereco"))) + ", " +
           first(5, trim(doFormulario(p, "Numero")));
}

QList<LayoutItem> segundaViaDoFormulario(int coluna)
{
    QList<LayoutItem> l;
    for (int i = 0; i < 3; ++i)
        l << cell(7, coluna, lit(QString::fromUtf8("2ª VIA")), Expanded).when(named(QStringLiteral("SegundaVia")));
    return l;
}

// A missing or null amount counts as zero, so it can go into the sums without a test.
double valorDoFormulario(const data::Field *f) { return !f || f->isNull() ? 0.0 : f->asFloat(); }
// Rounds away binary residue: 0.1 + 0.2 is held as 0.30000000000000004 and comes back as 0.3.
double aQuatroCasas(double v) { return std::round(v * 10000.0) / 10000.0; }

// ---- 0002 --------------------------------------------------------------------------------------
// Per code the last entry of that code in the entries' order; the balance over all of them.
Custom valoresDo0002()
{
    // Blanks and balance follow different rules. With two "001" credits of 100 and then 50, the
    // "001" blank shows 50 but the balance counts 150.
    return custom(QStringLiteral("valores0002"), [](LayoutContext &c) {
        data::ClientDataSet &l = *formDoFormulario(c).ClientDataSet_Lancamento;
        QHash<QString, std::pair<double, double>> ultimo;   // code: debit, credit
        double creditos = 0, debitos = 0;
        // With the entries closed the loop is skipped, and the six amounts are still sent to the
        // page as zero.
        if (l.active()) {
            // The walk moves the cursor of the holder's own entry dataset and leaves it at the
            // end, so code that reads a current entry afterwards must position it again.
            for (l.first(); !l.eof(); l.next()) {
                const double d = valorDoFormulario(l.fieldByName(QStringLiteral("Debito")));
                const double r = valorDoFormulario(l.fieldByName(QStringLiteral("Credito")));
                // Assigning, not adding, is what makes the last entry of a code win. The code is
                // trimmed so that padded values match the three-digit keys used below.
                ultimo[l.fieldByName(QStringLiteral("CodigoDoLancamento"))->asString().trimmed()] = {d, r};
                debitos += d;
                creditos += r;
            }
        }
        // A code without an entry yields a default pair, that is 0 for both sides.
        const auto credito = [&](const char *k) { return ultimo.value(QLatin1String(k)).second; };
        const auto debito = [&](const char *k) { return ultimo.value(QLatin1String(k)).first; };
        // Codes "001" and "005" show their credit, "006", "002" and "004" their debit. An amount
        // on the other side of such a code, or under another code, shows up only in the balance.
        c.job.printNumber(39, 23, MascaraDoFormulario, credito("001"));
        c.job.printNumber(39, 40, MascaraDoFormulario, debito("006"));
        c.job.printNumber(39, 79, MascaraDoFormulario, credito("005"));
        c.job.printNumber(41, 4, MascaraDoFormulario, debito("002"));
        c.job.printNumber(41, 58, MascaraDoFormulario, debito("004"));
        c.job.printNumber(41, 77, MascaraDoFormulario, creditos - debitos);
    });
}

QList<LayoutItem> itensDo0002()
{
    QList<LayoutItem> l{
        cell(1, 76, fld(QStringLiteral("Contrato"))),
        cell(7, 53, doFormulario("FilialOrigem", "Cnpj")),
        cell(8, 53, first(40, doFormulario("FilialOrigem", "RazaoSocial"))),
        cell(9, 53, doFormulario("FilialOrigem", "Endereco")),
        cell(10, 53, doFormulario("FilialOrigem", "Cidade")),
        cell(14, 39, doFormulario("Proprietario", "Numero")),
        cell(14, 59, doFormulario("Proprietario", "Cadastro")),
        cell(15, 9, doFormulario("Proprietario", "Nome")),
        cell(16, 9, doFormulario("Proprietario", "Endereco")),
        cell(16, 50, doFormulario("Proprietario", "Cidade")),
        cell(16, 74, doFormulario("Proprietario", "Uf")),
        cell(16, 84, doFormulario("Proprietario", "Cep")),
        cell(17, 3, doFormulario("Proprietario", "CnpjCpf")),
        cell(19, 9, doFormulario("VeiculoMarca1", "Descricao")),
        cell(19, 45, doFormulario("VeiculoMarca1", "Descricao")),
        cell(19, 76, doFormulario("Veiculo", "Chassi")),
        cell(20, 12, doFormulario("Veiculo", "Ano")),
        cell(21, 9, doFormulario("Veiculo", "Placa")),
        cell(21, 31, doFormulario("Veiculo", "Cidade")),
        cell(21, 74, doFormulario("Veiculo", "Uf")),
        cell(23, 9, doFormulario("Motorista", "Nome")),
        cell(24, 9, doFormulario("Motorista", "Endereco")),
        cell(24, 50, doFormulario("Motorista", "Cidade")),
        cell(24, 74, doFormulario("Motorista", "Uf")),
        cell(24, 84, doFormulario("Motorista", "Cep")),
        cell(25, 3, doFormulario("Motorista", "CnpjCpf")),
        cell(25, 23, doFormulario("Motorista", "Cnh")),
        cell(25, 50, doFormulario("Motorista", "Rg")),
        cell(27, 50, doFormulario("FilialOrigem", "Cidade")),
        cell(27, 72, rowField(QStringLiteral("ViagemManifesto"), 0, QStringLiteral("FilialDestino"))),
        valoresDo0002(),
        cell(43, 2, fld(QStringLiteral("Emissao"))),
        cell(46, 8, dataDoFormulario("Viagem", "DataSaida")),
        cell(46, 26, doFormulario("Viagem", "HoraSaida")),
        cell(46, 75, dataDoFormulario("Viagem", "DataPrevisaoChegada")),
    };
    // a missing trip or an empty arrival time is marked on the form
    const Text chegada = doFormulario("Viagem", "HoraPrevisaoChegada");
    // The two conditions are opposites, so one of the cells prints and the other does not.
    l << cell(46, 89, chegada).when(!blank(chegada)) << cell(46, 90, lit(QStringLiteral("xxxxxxxxxx"))).when(blank(chegada));
    return l;
}

// ---- the entries of 0008 and 0009 ---------------------------------------------------------------
struct LancamentoDoFormulario {
    QString codigo, debitoCredito, descricao;
    // These point into the scratch dataset and read whichever row it is on, so they are good only
    // during the visit; copy the value to keep it.
    const data::Field *debito = nullptr, *credito = nullptr;
};

// Runs the entry statement on the holder's scratch dataset and visits each row.
template <class F>
void porLancamentoDoFormulario(TForm_Cfv &form, F &&visita)
{
    // Replaces whatever the shared scratch dataset held, and leaves it open after the last row.
    // Don't call this while another result in ClientDataSet_Geral is still being read.
    data::ClientDataSet &g = *form.ClientDataSet_Geral;
    data::ClientDataSet &k = *form.ClientDataSet_Contrato;
    g.close();
    g.setCommandText(QLatin1String(consulta::LancamentosDoFormulario));
    // Branch and control number come from the current contract row, so the contract must be loaded
    // and positioned before rendering.
    g.setParam(QStringLiteral("Filial"), k.fieldByName(QStringLiteral("Filial"))->asString());
    g.setParam(QStringLiteral("Controle"), k.fieldByName(QStringLiteral("Controle"))->asString());
    g.open();
    for (g.first(); !g.eof(); g.next()) {
        LancamentoDoFormulario x{g.fieldByName(QStringLiteral("CodigoDoLancamento"))->asString().trimmed(),
                                 g.fieldByName(QStringLiteral("DebitoCredito"))->asString().trimmed(),
                                 g.fieldByName(QStringLiteral("Descricao"))->asString(), g.fieldByName(QStringLiteral("Debito")),
                                 g.fieldByName(QStringLiteral("Credito"))};
        // The visitor must not run another statement on ClientDataSet_Geral or move it, because
        // the loop is still walking that dataset.
        visita(x);
    }
}

Custom valoresDo0008()
{
    return custom(QStringLiteral("valores0008"), [](LayoutContext &c) {
        TForm_Cfv &form = formDoFormulario(c);
        double creditos = 0, debitos = 0;
        porLancamentoDoFormulario(form, [&](const LancamentoDoFormulario &x) {
            // Whatever is not marked "C", an empty mark included, is taken as a debit. Rounding at
            // each step keeps residue from building up over many entries.
            if (x.debitoCredito == u"C")
                creditos = aQuatroCasas(creditos + valorDoFormulario(x.credito));
            else
                debitos = aQuatroCasas(debitos + valorDoFormulario(x.debito));
            // The blank is chosen by code alone, apart from the "C" test above. Other codes have
            // no blank of their own and count only in the balance.
            if (x.codigo == u"001")
                c.job.printNumber(5, 124, MascaraDoFormulario, valorDoFormulario(x.credito));
            else if (x.codigo == u"002")
                c.job.printNumber(10, 124, MascaraDoFormulario, valorDoFormulario(x.debito));
            else if (x.codigo == u"004")
                c.job.printNumber(7, 124, MascaraDoFormulario, valorDoFormulario(x.debito));
        });
        c.job.printNumber(12, 124, MascaraDoFormulario, creditos - debitos);
        c.job.print(13, 103, prazoDePagamentoDoContrato(form));
    });
}

// Tries the formats in turn and brings the time to hours and minutes: "8:05" becomes "08:05" and
// "14:30:15" becomes "14:30". Empty or unreadable text gives no value, which is what makes
// viagemDo0008 stop.
std::optional<QString> horaDoFormulario(const data::Field *f)
{
    const QString t = f ? f->asString().trimmed() : QString();
    for (const char *formato : {"hh:mm", "h:mm", "hh:mm:ss"})
        if (const QTime h = QTime::fromString(t, QLatin1String(formato)); h.isValid())
            return h.toString(QStringLiteral("hh:mm"));
    return std::nullopt;
}

// No value means missing, null or not a valid date. It is kept apart from an empty string so that
// the caller can end the line instead of printing a blank.
std::optional<QString> dataLidaDoFormulario(const data::Field *f)
{
    if (!f || f->isNull() || !f->asDateTime().date().isValid())
        return std::nullopt;
    return f->asDateTime().date().toString(QStringLiteral("dd/MM/yyyy"));
}

// Line 16: the trip's dates and times, each read in turn; the first that cannot be read ends
// the line there and the page goes on.
Custom viagemDo0008()
{
    return custom(QStringLiteral("viagem0008"), [](LayoutContext &c) {
        const TForm_Cfv &form = formDoFormulario(c);
        const auto data = [&](const char *campo) { return dataLidaDoFormulario(campoDoFormulario(form, "Viagem", campo)); };
        const auto hora = [&](const char *campo) { return horaDoFormulario(campoDoFormulario(form, "Viagem", campo)); };
        // All four values are read before the first is printed, in the order of their columns.
        // That order matters, since a gap hides everything to its right.
        const std::pair<int, std::optional<QString>> partes[] = {
            {10, data("DataSaida")}, {37, hora("HoraSaida")}, {61, data("DataPrevisaoChegada")}, {81, hora("HoraPrevisaoChegada")}};
        for (const auto &[coluna, valor] : partes) {
            // With a departure date but no departure time, only column 10 is filled, even when the
            // arrival date and time are readable.
            if (!valor)
                return;
            c.job.print(16, coluna, *valor);
        }
    });
}

QList<LayoutItem> itensDo0008()
{
    QList<LayoutItem> l{
        cell(3, 120, first(15, fld(QStringLiteral("Controle")))),
        cell(4, 147, fld(QStringLiteral("Emissao"))),
        cell(5, 147, fld(QStringLiteral("NumeroDaViagem"))),
        cell(4, 18, first(80, doFormulario("Filial", "RazaoSocial"))),
        cell(5, 18, first(20, doFormulario("Veiculo", "MarcaVeiculo"))),
        cell(5, 63, first(14, doFormulario("Veiculo", "Placa"))),
    };
    const auto pessoa = [&l](const char *p, int linha) {
        l << cell(linha, 18, first(80, doFormulario(p, "Nome"))) << cell(linha + 1, 18, first(18, doFormulario(p, "CnpjCpf")))
          << cell(linha + 2, 18, enderecoDoFormulario(p)) << cell(linha + 3, 18, first(18, trim(doFormulario(p, "Cidade"))))
          << cell(linha + 3, 63, first(2, doFormulario(p, "Uf")));
    };
    pessoa("Proprietario", 6);
    pessoa("Motorista", 10);
    // The licence number belongs to the driver only, so it stands outside the shared block, on the
    // line just below it.
    l << cell(14, 63, first(20, doFormulario("Motorista", "Cnh")));
    l << valoresDo0008() << viagemDo0008() << segundaViaDoFormulario(145);
    return l;
}

// ---- 0009 ---------------------------------------------------------------------------------------
Custom premioDo0009()
{
    // Runs the entry statement for this one amount. Without a matching entry nothing is printed in
    // the blank, not even a zero.
    return custom(QStringLiteral("premio0009"), [](LayoutContext &c) {
        porLancamentoDoFormulario(formDoFormulario(c), [&](const LancamentoDoFormulario &x) {
            // The bonus is recognised by its description, not by its code. The comparison is
            // exact, so rewording that description in the data leaves the blank empty.
            if (x.descricao == u"PREMIO HORARIO")
                c.job.printNumber(4, 145, MascaraDoFormulario, valorDoFormulario(x.credito));
        });
    });
}

QList<LayoutItem> itensDo0009()
{
    QList<LayoutItem> l{
        cell(2, 147, fld(QStringLiteral("NumeroDaViagem"))),
        cell(6, 20, first(80, doFormulario("Proprietario", "Nome"))),
        cell(7, 20, first(14, doFormulario("Veiculo", "Placa"))),
        cell(8, 20, enderecoDoFormulario("Proprietario")),
        cell(9, 20, first(18, trim(doFormulario("Proprietario", "Cidade"))) + " - " + first(2, doFormulario("Proprietario", "Uf"))),
        cell(10, 20, doFormulario("Proprietario", "Telefone") + "  " + doFormulario("Proprietario", "Celular")),
        cell(11, 20, first(18, doFormulario("Proprietario", "CnpjCpf"))),
        cell(12, 20, first(80, doFormulario("Motorista", "Nome"))),
        cell(13, 20, fld(QStringLiteral("Emissao"))),
    };
    l << premioDo0009() << segundaViaDoFormulario(144);
    return l;
}

// Holds what the three forms have in common; paper size, pitch and the forced preview differ per
// form. A cell's line and column have to fit the size given here.
LayoutPage paginaDoFormulario(int linhas, int colunas, print::Pitch passo, bool previa)
{
    LayoutPage p;
    p.lines = linhas;
    p.columns = colunas;
    p.pitch = passo;
    p.lpi = print::LinesPerInch::Seis;
    p.printer = print::PrinterModel::Epson;
    p.zoom = -1;
    p.alwaysPreview = previa;
    p.title = "CFV NR: " + fld(QStringLiteral("Contrato"));
    return p;
}

const TextLayout *tabelaDoFormulario(const QString &codigo)
{
    // The first call builds all three tables, whichever code was asked for, and later calls share
    // them. Nothing that depends on one contract, session or copy may be fixed in them; such
    // values have to be read through the layout context.
    static const TextLayout f0002{paginaDoFormulario(51, 100, print::Pitch::S12cpp, false), itensDo0002()};
    static const TextLayout f0008{paginaDoFormulario(66, 154, print::Pitch::S20cpp, true), itensDo0008()};
    static const TextLayout f0009{paginaDoFormulario(24, 154, print::Pitch::S20cpp, true), itensDo0009()};
    if (codigo == QLatin1String("0002"))
        return &f0002;
    if (codigo == QLatin1String("0008"))
        return &f0008;
    if (codigo == QLatin1String("0009"))
        return &f0009;
    // Null tells the caller that the code is not one of these forms.
    return nullptr;
}

} // namespace

// Expects a holder that is already loaded, and throws std::invalid_argument for a code without a
// table. The job is returned still open, so the caller can adjust it before closing it.
print::TextJob montaFormularioPreImpresso(const QString &codigo, TForm_Cfv &form, const shell::TConfig &config, bool ComAcento,
                                          bool SegundaVia)
{
    const TextLayout *tabela = tabelaDoFormulario(codigo);
    if (!tabela)
        throw std::invalid_argument("not a pre-printed contract form: " + codigo.toStdString());
    // The source lives only until this function returns, so a cell or custom step must read its
    // data during rendering and keep no reference to it.
    FonteDoContrato fonte(form, config);
    // The tables are shared, so the choice of copy travels with the source. "0002" has no cell
    // that asks for it, and there the flag changes nothing.
    fonte.addPredicate(QStringLiteral("SegundaVia"), [SegundaVia] { return SegundaVia; });
    // "0002" goes straight to the printer
    print::TextJob job = renderLayout(*tabela, fonte, codigo != QLatin1String("0002"));
    print::TextSettings &s = job.settings();
    s.accents = ComAcento ? print::Accents::Transliterate : print::Accents::WithoutAccents;
    s.preview.look = print::PageLook::Ruled;   // the paper's edges
    return job;
}

void registraFormulariosPreImpressos()
{
    for (const char *codigo : {"0002", "0008", "0009"}) {
        const QString c = QLatin1String(codigo);
        // The code is captured by value because the callback runs long after the loop variable is
        // gone.
        defineLayoutDeContrato(c, [c](TForm_Cfv &form, bool ComAcento, bool SegundaVia) {
            // The session configuration is fetched at each print, not at registration, so the
            // callback does not hold on to the one in force at start-up.
            print::TextJob job = montaFormularioPreImpresso(c, form, shell::Config(), ComAcento, SegundaVia);
            return job.close();
        });
    }
}

} // namespace cv::contracts::printouts
