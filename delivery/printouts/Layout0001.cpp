// Layout "0001", the general delivery list, and "0009", the same with the carrier's freight in
// place of the cubed weight.
#include "delivery/printouts/MolduraDaRE.h"

namespace cv::delivery {

using namespace lay;

// Turns a function over the print's source into a Text. The function runs when the text is
// evaluated, not when the layout is built, so a layout built once can serve list after list.
Text daFonte(std::function<QString(const FonteDaRE &)> f)
{
    return Text([f = std::move(f)](const LayoutContext &c) { return f(fonteDaRE(c)); });
}

// The numeric counterpart of daFonte, for values that go through formatted.
Num numDaFonte(std::function<double(const FonteDaRE &)> f)
{
    return Num([f = std::move(f)](const LayoutContext &c) { return f(fonteDaRE(c)); });
}

// The column given is where the text ends, not where it begins: a 3-character text at column 92
// takes columns 90 to 92. Amounts of different lengths thus line up on their last digit.
Cell direita(LinePos l, int coluna, Text t, int estilo) { return cell(l, coluna, std::move(t), estilo).align(Align::RightEndsAt); }

// "FILIAL " + the session's branch + "-" + its abbreviation.
Text filialDaSessao()
{
    return daFonte([](const FonteDaRE &f) {
        return QStringLiteral("FILIAL ") + f.dados().filialDaSessao + u'-' + f.dados().siglaDaSessao.trimmed();
    });
}

namespace {
Cond semEndereco() { return named(QStringLiteral("SemEndereco")); }
} // namespace

QList<LayoutItem> topoDaRE(const QString &titulo, int colunaDoTitulo, LinhaDaEmpresa empresa)
{
    QList<LayoutItem> l;
    // A mode that does not apply gets a condition that is always false, so the cells below can
    // combine both without asking for the mode again.
    const Cond filialNoLugar = empresa == LinhaDaEmpresa::RazaoOuFilial ? semEndereco() : Cond([](const LayoutContext &) { return false; });
    const Cond vrk = empresa == LinhaDaEmpresa::Campanha ? named(QStringLiteral("VRK")) : Cond([](const LayoutContext &) { return false; });
    l << cell(1, 1, fld(QStringLiteral("Filial.RazaoSocial"))).when(!filialNoLugar && !vrk)
      << cell(1, 1, filialDaSessao()).when(filialNoLugar)
      // the campaign installation: its first branch's company, the second branch's other company, no name elsewhere
      << cell(1, 1, daFonte([](const FonteDaRE &f) {
             // Trimmed so that a branch code padded with blanks still matches "01" or "02".
             const QString filial = f.dados().filialDaSessao.trimmed();
             if (filial == QLatin1String("01"))
                 return f.dados().filial.texto(QStringLiteral("RazaoSocial"));
             if (filial == QLatin1String("02"))
                 return f.dados().razaoSocialDaSegundaFilial;
             return QString();
         })).when(vrk)
      << cell(1, colunaDoTitulo, lit(titulo)) << cell(1, 99, lit(QStringLiteral("PAGINA................: ")))
      << cell(1, 130, masked(QStringLiteral("000"), num(QLatin1String(Pagina))))
      << cell(2, 1,
              join(QStringLiteral(" "), {trim(fld(QStringLiteral("Filial.TipoDeEndereco"))), trim(fld(QStringLiteral("Filial.Endereco"))),
                                         trim(fld(QStringLiteral("Filial.Numero")))}))
             .when(!filialNoLugar)
      << cell(2, 99, lit(QStringLiteral("RELACAO DE ENTREGA No.: "))) << cell(2, 125, fld(QStringLiteral("RelacaoDeEntrega")))
      << cell(3, 1, trim(fld(QStringLiteral("Filial.Cidade"))) + lit(QStringLiteral(" ")) + fld(QStringLiteral("Filial.Uf"))).when(!filialNoLugar)
      << cell(3, 99, lit(QStringLiteral("EMISSAO...............: ")) + first(10, fld(QStringLiteral("Emissao"))))
      << cell(4, 1, dashes());
    return l;
}

QList<LayoutItem> motoristaCurto(int larguraDoDono)
{
    // A width of 0 or less prints the owner's name whole. The name starts at column 76, after the
    // 19 characters of its label placed at 57.
    const Text dono = larguraDoDono > 0 ? first(larguraDoDono, fld(QStringLiteral("NomeDoProprietario"))) : fld(QStringLiteral("NomeDoProprietario"));
    return {
        cell(5, 1, fld(QStringLiteral("NomeDoMotorista"))),
        cell(5, 57, lit(QStringLiteral("CART. HABILITACAO: ")) + fld(QStringLiteral("Cnh"))),
        cell(5, 99, lit(QStringLiteral("PLACA.................:"))),
        cell(5, 125, first(8, fld(QStringLiteral("Placa")))),
        cell(6, 1, fld(QStringLiteral("TipoDeEndereco")) + lit(QStringLiteral(" ")) + fld(QStringLiteral("Endereco")) + lit(QStringLiteral(" No "))
                       + fld(QStringLiteral("Numero"))),
        cell(6, 57, lit(QStringLiteral("VALIDADE.........: ")) + first(10, fld(QStringLiteral("ValidadeDaCnh")))),
        cell(7, 1, fld(QStringLiteral("Bairro")) + lit(QStringLiteral("-")) + fld(QStringLiteral("Cidade")) + lit(QStringLiteral("-"))
                       + fld(QStringLiteral("Uf"))),
        cell(7, 57, lit(QStringLiteral("PROPRIETARIO.....: ")) + dono),
        cell(8, 1, fld(QStringLiteral("Cep"))),
        cell(8, 57, lit(QStringLiteral("TELEFONE.........: ")) + fld(QStringLiteral("Telefone")) + lit(QStringLiteral(" ou "))
                        + fld(QStringLiteral("Celular"))),
        cell(9, 1, fld(QStringLiteral("Motorista"))),
    };
}

QList<LayoutItem> blocoDaCampanha(int larguraDoDono)
{
    return motoristaCurto(larguraDoDono) + QList<LayoutItem>{
                                               cell(6, 99, lit(QStringLiteral("VEICULO TIPO..........:"))),
                                               cell(6, 123, first(10, daFonte([](const FonteDaRE &f) { return f.dados().tipoDoVeiculo; }))),
                                               cell(7, 99, lit(QStringLiteral("VEICULO MARCA.........:"))),
                                               cell(7, 123, first(10, daFonte([](const FonteDaRE &f) { return f.dados().marcaDoVeiculo; }))),
                                               cell(9, 57, impressoEm()),
                                           };
}

// Ten characters from column 123 end at 132, the last column of the page. Empty when dados found
// no vehicle for the plate.
Text tipoDoVeiculo() { return first(10, daFonte([](const FonteDaRE &f) { return f.dados().tipoDoVeiculo; })); }
Text marcaDoVeiculo() { return first(10, daFonte([](const FonteDaRE &f) { return f.dados().marcaDoVeiculo; })); }

namespace {

// Lines 1 to 9 of "0001": the short block with the second plate, the vehicle and the printing line.
QList<LayoutItem> cabecalho0001()
{
    return topoDaRE(QStringLiteral("RELACAO DE ENTREGA E COLETA"), 52, LinhaDaEmpresa::RazaoOuFilial) + motoristaCurto(0)
           + QList<LayoutItem>{
               cell(6, 99, lit(QStringLiteral("SEGUNDA PLACA.........:"))),
               cell(6, 125, first(8, fld(QStringLiteral("SegundaPlaca")))),
               cell(7, 99, lit(QStringLiteral("VEICULO TIPO..........:"))),
               cell(7, 123, tipoDoVeiculo()),
               cell(8, 99, lit(QStringLiteral("VEICULO MARCA.........:"))),
               cell(8, 123, marcaDoVeiculo()),
               cell(9, 57, impressoEm()),
           };
}

} // namespace

// Returns null when the pickup's recipient is not among those loaded, so callers must test it. The
// pointer leads into the print's own data and must not be kept beyond it.
const Registro *destinatarioDaColeta(const FonteDaRE &f, const Registro &item)
{
    const auto it = f.dados().destinatarios.constFind(item.texto(QStringLiteral("CnpjDestinatario")).trimmed());
    return it == f.dados().destinatarios.constEnd() ? nullptr : &*it;
}

// The recipient's name and city: a bill's from its row, a pickup's by its recipient's CNPJ
// (empty when unknown).
Text destinatario(const char *campoDoConhecimento, const char *campoDoCliente)
{
    // The lambda keeps the two column names as bare pointers and reads them later, at print time,
    // so callers must pass string literals or other text that lives as long as the layout.
    return doItem([=](const FonteDaRE &f, const Registro &item) {
        if (!ehColeta(item))
            return item.texto(QLatin1String(campoDoConhecimento));
        const Registro *d = destinatarioDaColeta(f, item);
        return d ? d->texto(QLatin1String(campoDoCliente)) : QString();
    });
}

// The address line of "CABRUNEL": the recipient's, or for a pickup the item's street and the
// rest from the sender's pickup address register.
Text enderecoDoItem()
{
    // Street type and street come from the item in both cases; only the number, district, city and
    // state change source for a pickup.
    return doItem([](const FonteDaRE &f, const Registro &item) {
        const auto t = [&](const Registro &r, const char *c) { return r.texto(QLatin1String(c)); };
        QString s = t(item, "TipoDeEndereco") + u' ' + t(item, "Endereco") + QStringLiteral(", ");
        if (!ehColeta(item))
            return (s + t(item, "Numero") + QStringLiteral(" - ") + t(item, "Bairro") + QStringLiteral(" - ") + t(item, "Cidade")
                    + QStringLiteral(" - ") + t(item, "Uf"))
                .trimmed();
        // Searched by the sender's CNPJ, trimmed as in dados. An unknown sender gives an empty
        // record and no error, so the item's street still prints.
        const Registro r = f.dados().enderecosDeColeta.value(item.texto(QStringLiteral("CnpjRemetente")).trimmed());
        return (s + t(r, "Numero") + QStringLiteral(" - ") + t(r, "Bairro") + QStringLiteral(" - ") + t(r, "Cidade")
                + QStringLiteral(" - ") + t(r, "Uf"))
            .trimmed();
    });
}

// Adds one item to the running totals. Only the counter depends on its kind: a pickup of 3 volumes
// and a bill of 5 give QtdeColetas 1, QtdeNF 1 and TotalVolumes 8. Weight and goods value are
// likewise summed over both kinds.
void somaNota(const FonteDaRE &f, const Registro &item)
{
    soma(f, ehColeta(item) ? "QtdeColetas" : "QtdeNF", 1);
    soma(f, "TotalVolumes", item.numero(QStringLiteral("Volumes")));
    soma(f, "TotalPeso", item.numero(QStringLiteral("Peso")));
    soma(f, "TotalValor", item.numero(QStringLiteral("ValorDaNota")));
}

// Sets the running totals of both layouts to zero, including those only one of them uses. A total
// added to either layout needs its name here too, or it would begin without a defined 0.
Custom zeraTotais()
{
    return custom(QStringLiteral("totais"), [](LayoutContext &c) {
        for (const char *t : {"QtdeColetas", "QtdeNF", "TotalVolumes", "TotalPeso", "TotalValor", "TotalCubado", "TotalFrete",
                              "TotalCarreteiro"})
            fonteDaRE(c).corrente(QLatin1String(t), 0);
    });
}

namespace {

// The words are spaced to match the cells of corpo0001: EMISSAO starts at column 51 like the date,
// and VOLS ends at 92 like the volumes. Moving a cell means respacing this text.
const QString Heading0001 = QStringLiteral(
    "REMETENTE           DESTINATARIO        DESTINO   EMISSAO     CNH/COL     C/E N.FISCAL  VOLS    PESO  P.CUBADO     FRETE    VLR MERC");
const QString HeadingJLMFrete = QStringLiteral(
    "REMETENTE           DESTINATARIO        DESTINO          FRETE    EMISSAO     CNH/COL     C/E N.FISCAL  VOLS      PESO      VLR MERC");
const QString HeadingJLMSetor = QStringLiteral(
    "REMETENTE           DESTINATARIO        DESTINO          SETOR    EMISSAO     CNH/COL     C/E N.FISCAL  VOLS      PESO      VLR MERC");
const QString Heading0009Frete = QStringLiteral(
    "REMETENTE           DESTINATARIO        DESTINO          FRETE    EMISSAO     CNH/COL     C/E N.FISCAL  VOLS      PESO      VLR MERC");
// DIARIA is one letter longer than FRETE and has one blank less before it, so both end at column
// 62, where corpo0009 ends the amount, and the rest of the heading stays in place.
const QString Heading0009Diaria = QStringLiteral(
    "REMETENTE           DESTINATARIO        DESTINO         DIARIA    EMISSAO     CNH/COL     C/E N.FISCAL  VOLS      PESO      VLR MERC");

} // namespace

// corpo0001 asks for the same name in primeiraLinha; the two must agree, or the rows would not
// start right below the heading.
Cond jlm() { return named(QStringLiteral("JLM")); }
Cond comFrete() { return named(QStringLiteral("Frete")); }
Cond cabrunel() { return named(QStringLiteral("CABRUNEL")); }
// Asks whether a rate was found, not whether it is above zero: a rate of 0 prints, a missing one
// does not.
Cond temDiaria()
{
    return Cond([](const LayoutContext &c) { return fonteDaRE(c).dados().diaria.has_value(); });
}

namespace {

// T+2 and T+3 of "0001" and "0009": dashes, the observations' title and, at "CABRUNEL" when the
// vehicle's pay table has one, the daily rate.
QList<LayoutItem> observacoesComDiaria()
{
    // Starts at run(2) because the totals of both callers take run(0) and run(1). value_or(0)
    // gives the cell a number even where no rate exists; the condition then keeps it off the
    // paper.
    return {
        cell(run(2), 1, dashes()),
        cell(run(3), 1, lit(QStringLiteral("[ *** OBSERVACOES *** ]")), print::Bold),
        direita(run(3), 114, lit(QStringLiteral("VALOR DA DIARIA")), print::Bold).when(cabrunel() && temDiaria()),
        direita(run(3), 132,
                formatted(QStringLiteral("###,##0.00"), numDaFonte([](const FonteDaRE &f) { return f.dados().diaria.value_or(0); })),
                print::Bold)
            .when(cabrunel() && temDiaria()),
    };
}

// Describes "0001" as data: heading, the cells of a bill and of an invoice, what to add up and the
// closing lines. Nothing is printed or read here; the lambdas get the list's values later.
CorpoDaRE corpo0001()
{
    CorpoDaRE corpo;
    corpo.cabecalho = cabecalho0001();
    corpo.cabecalho += {
        cell(10, 1, dashes()).when(!jlm()),
        cell(11, 1, lit(Heading0001)).when(!jlm()),
        cell(12, 1, dashes()).when(!jlm()),
        cell(10, 1, lit(QStringLiteral("CONFERENTE: ")) + fld(QStringLiteral("Conferente")), print::Bold).when(jlm()),
        cell(10, 57, lit(QStringLiteral("AJUDANTE.........: ")) + fld(QStringLiteral("Ajudante")), print::Bold).when(jlm()),
        cell(11, 1, dashes()).when(jlm()),
        cell(12, 1, lit(HeadingJLMFrete)).when(jlm() && comFrete()),
        cell(12, 1, lit(HeadingJLMSetor)).when(jlm() && !comFrete()),
        cell(13, 1, dashes()).when(jlm()),
    };
    // One line below the heading's last dashes: 13 + 1 = 14 with JLM, 12 + 1 = 13 without. A line
    // added to either heading must be counted here.
    corpo.primeiraLinha = [](const FonteDaRE &f) { return f.predicate(QStringLiteral("JLM")) ? 14 : 13; };
    // The cuts keep a gap before the next column: 18 characters from 1 end at 18, before the
    // recipient at 21, and 9 characters of city from 41 end at 49, before the date at 51. The
    // cubed weight prints only when somaConhecimento gave the row a value.
    corpo.parteDoConhecimento = {
        cell(run(0), 1, first(18, col(QStringLiteral("Remetente")))),
        cell(run(0), 21, first(18, destinatario("Destinatario", "RazaoSocial"))),
        cell(run(0), 41, first(9, destinatario("Cidade", "Cidade"))),
        direita(run(0), 120, formatted(QStringLiteral("##,##0.00"), numCol(QStringLiteral("FreteTotal")))).when(comFrete()),
        cell(run(0), 51, first(10, col(QStringLiteral("DataDeEmissao")))),
        cell(run(0), 63, doItem([](const FonteDaRE &, const Registro &i) { return referenciaDoConhecimento(i); })),
        cell(run(0), 75, col(QStringLiteral("Tipo"))),
        direita(run(0), 110, formatted(QStringLiteral("#####0"), num(QStringLiteral("Cubado"))))
            .when(!isNull(QStringLiteral("Cubado"))),
    };
    corpo.parteDaNota = {
        cell(run(0), 79, col(QStringLiteral("NotaFiscal"))),
        direita(run(0), 92, col(QStringLiteral("Volumes"))),
        direita(run(0), 100, formatted(QStringLiteral("#####0"), numCol(QStringLiteral("Peso")))),
        direita(run(0), 132, formatted(QStringLiteral("##,###,##0.00"), numCol(QStringLiteral("ValorDaNota")))),
    };
    // The address line is described for each installation, but linhaDepoisDoConhecimento lets it
    // through only at CABRUNEL.
    corpo.depoisDoConhecimento = {cell(run(0), 5, enderecoDoItem())};
    corpo.linhaDepoisDoConhecimento = cabrunel();
    // Does two jobs: it sets the row's Cubado, which the cell at column 110 shows, and adds to the
    // totals. With `somar` false the row still gets its value while the totals stay unchanged.
    corpo.somaConhecimento = [](const FonteDaRE &f, const Registro &item, bool somar) {
        const DadosDaRE &d = f.dados();
        if (somar)
            soma(f, "TotalFrete", item.numero(QStringLiteral("FreteTotal")));
        // a failed look-up leaves the column and the total as they were
        if (d.pesosCubadosFalharam) {
            // An invalid value, unlike 0, makes the isNull test hide the cell.
            f.corrente(QStringLiteral("Cubado"), QVariant());
            return;
        }
        // A pickup is not searched for and counts as 0, the same as a bill with no cubed weight
        // loaded.
        const double cubado = ehColeta(item) ? 0
            : d.pesosCubados.value(chaveDoItem(item.texto(QStringLiteral("FilialLancamento")), item.texto(QStringLiteral("Controle"))), 0);
        // Falls back on the real weight: cubed 250 with Peso 180 gives 250, cubed 0 with Peso 180
        // gives 180. TotalCubado is therefore a sum of both sorts of weight.
        const double valor = cubado != 0 ? cubado : item.numero(QStringLiteral("Peso"));
        f.corrente(QStringLiteral("Cubado"), valor);
        if (somar)
            soma(f, "TotalCubado", valor);
    };
    corpo.somaNota = somaNota;
    // Each sum ends at the same column as the values above it: volumes at 92, weight at 100, cubed
    // weight at 110, freight at 120 and goods value at 132. The deliveries come from
    // TotalDeEntrega, not from a counter kept by somaNota.
    corpo.totais = {
        cell(run(0), 1, dashes()),
        cell(run(1), 1, lit(QStringLiteral("TOTAIS DA R.E - ENTREGA(S):"))),
        direita(run(1), 33, formatted(QStringLiteral("#####0"), num(QStringLiteral("TotalDeEntrega")))),
        cell(run(1), 38, lit(QStringLiteral("COLETA(S):"))),
        direita(run(1), 50, formatted(QStringLiteral("#####0"), num(QStringLiteral("QtdeColetas")))),
        cell(run(1), 75, lit(QStringLiteral("Qtde NF.: ")) + fld(QStringLiteral("QtdeNF"))),
        direita(run(1), 92, formatted(QStringLiteral("#####0"), num(QStringLiteral("TotalVolumes")))),
        direita(run(1), 100, formatted(QStringLiteral("#####0"), num(QStringLiteral("TotalPeso")))),
        direita(run(1), 110, formatted(QStringLiteral("#####0"), num(QStringLiteral("TotalCubado")))),
        direita(run(1), 120, formatted(QStringLiteral("##,##0.00"), num(QStringLiteral("TotalFrete")))).when(comFrete()),
        direita(run(1), 132, formatted(QStringLiteral("###,##0.00"), num(QStringLiteral("TotalValor")))),
    };
    corpo.totais += observacoesComDiaria();
    // Counts run(0) to run(3): dashes, totals, dashes and the observations' title. A further
    // closing line must raise it.
    corpo.linhasDosTotais = 4;
    return corpo;
}

} // namespace

// The page shared by "0001" and "0009": 66 lines at 6 to the inch make an 11-inch form. The 132
// columns are the width on which the right-hand cells and the headings are laid out.
LayoutPage paginaDaRE()
{
    LayoutPage p;
    p.lines = 66;
    p.columns = 132;
    p.lpi = print::LinesPerInch::Seis;
    p.pitch = print::Pitch::S17cpp;
    p.printer = print::PrinterModel::Epson;
    p.zoom = -1;
    p.title = lit(QStringLiteral("RE ")) + fld(QStringLiteral("RelacaoDeEntrega"));
    return p;
}

namespace {

// The carrier's freight of a bill: the tariff's carrier freight over the bill's divisor (a
// divisor of 0 or none divides by 1, as the freight contract screens do); zero for a pickup or
// a bill without a tariff.
double freteCarreteiro(const FonteDaRE &f, const Registro &item)
{
    if (ehColeta(item))
        return 0;
    // The key is built as in dados, from the same two columns, so a bill finds its own tariff row.
    const auto it = f.dados().fretesCarreteiro.constFind(
        chaveDoItem(item.texto(QStringLiteral("FilialLancamento")), item.texto(QStringLiteral("Controle"))));
    if (it == f.dados().fretesCarreteiro.constEnd())
        return 0;
    const double divisor = it->numero(QStringLiteral("FatorDivisorio"));
    // A carrier freight of 300 with divisor 3 gives 100; with divisor 0 it stays 300, and no
    // division by zero takes place.
    return it->numero(QStringLiteral("FreteCarreteiro")) / (divisor == 0 ? 1 : divisor);
}

CorpoDaRE corpo0009()
{
    CorpoDaRE corpo;
    corpo.cabecalho = topoDaRE(QStringLiteral("RELACAO DE ENTREGA E COLETA"), 52, LinhaDaEmpresa::RazaoOuFilial) + blocoDaCampanha(0);
    corpo.cabecalho += {
        cell(10, 1, dashes()),
        cell(11, 1, lit(Heading0009Frete)).when(comFrete()),
        cell(11, 1, lit(Heading0009Diaria)).when(!comFrete()),
        cell(12, 1, dashes()),
    };
    // Two cells end at column 62 under opposite conditions, so just one prints: the bill's freight
    // with comFrete, otherwise the carrier's share in bold. The heading and the totals follow the
    // same condition.
    corpo.parteDoConhecimento = {
        cell(run(0), 1, first(18, col(QStringLiteral("Remetente")))),
        cell(run(0), 21, first(18, destinatario("Destinatario", "RazaoSocial"))),
        cell(run(0), 41, first(15, destinatario("Cidade", "Cidade"))),
        direita(run(0), 62, formatted(QStringLiteral("##,##0.00"), numCol(QStringLiteral("FreteTotal")))).when(comFrete()),
        direita(run(0), 62, formatted(QStringLiteral("##,##0.00"), numDoItem(freteCarreteiro)), print::Bold).when(!comFrete()),
        cell(run(0), 67, first(10, col(QStringLiteral("DataDeEmissao")))),
        cell(run(0), 79, doItem([](const FonteDaRE &, const Registro &i) { return referenciaDoConhecimento(i); })),
        cell(run(0), 91, col(QStringLiteral("Tipo"))),
    };
    // The weight has two decimals here and in its total, where "0001" rounds to whole numbers.
    corpo.parteDaNota = {
        cell(run(0), 95, col(QStringLiteral("NotaFiscal"))),
        direita(run(0), 108, col(QStringLiteral("Volumes"))),
        direita(run(0), 118, formatted(QStringLiteral("#####0.00"), numCol(QStringLiteral("Peso")))),
        direita(run(0), 132, formatted(QStringLiteral("##,###,##0.00"), numCol(QStringLiteral("ValorDaNota")))),
    };
    corpo.depoisDoConhecimento = {cell(run(0), 5, enderecoDoItem())};
    corpo.linhaDepoisDoConhecimento = cabrunel();
    // There is no row value to set here, so without `somar` nothing is left to do. Both freights
    // are added up whichever one prints; the condition on the totals cell picks between them.
    corpo.somaConhecimento = [](const FonteDaRE &f, const Registro &item, bool somar) {
        if (!somar)
            return;
        soma(f, "TotalFrete", item.numero(QStringLiteral("FreteTotal")));
        soma(f, "TotalCarreteiro", freteCarreteiro(f, item));
    };
    corpo.somaNota = somaNota;
    // TotalFrete and TotalCarreteiro share column 62 as in the rows, so the printed sum belongs to
    // the amounts above it.
    corpo.totais = {
        cell(run(0), 1, dashes()),
        cell(run(1), 1, lit(QStringLiteral("TOTAIS DA R.E - ENTREGA(S):"))),
        direita(run(1), 33, formatted(QStringLiteral("#####0"), num(QStringLiteral("TotalDeEntrega")))),
        cell(run(1), 38, lit(QStringLiteral("COLETA(S):"))),
        direita(run(1), 50, formatted(QStringLiteral("#####0"), num(QStringLiteral("QtdeColetas")))),
        direita(run(1), 62, formatted(QStringLiteral("##,##0.00"), num(QStringLiteral("TotalFrete")))).when(comFrete()),
        direita(run(1), 62, formatted(QStringLiteral("##,##0.00"), num(QStringLiteral("TotalCarreteiro"))), print::Bold)
            .when(!comFrete()),
        cell(run(1), 78, lit(QStringLiteral("Qtde NF.: ")) + fld(QStringLiteral("QtdeNF"))),
        direita(run(1), 108, formatted(QStringLiteral("#####0"), num(QStringLiteral("TotalVolumes")))),
        direita(run(1), 118, formatted(QStringLiteral("#####0.00"), num(QStringLiteral("TotalPeso")))),
        direita(run(1), 132, formatted(QStringLiteral("###,##0.00"), num(QStringLiteral("TotalValor")))),
    };
    corpo.totais += observacoesComDiaria();
    // Two lines of its own plus the two of observacoesComDiaria, run(0) to run(3).
    corpo.linhasDosTotais = 4;
    return corpo;
}

} // namespace

// Built on the first call and kept until the program ends, so the reference stays valid for
// whoever holds it. Since later prints reuse it, nothing taken from one list may be fixed in it;
// such values must come through the source at print time.
const DefinicaoDaRE &layoutRE0001()
{
    // zeraTotais stands before the pages, since the rows add to the totals as they go and would
    // otherwise have no zero to begin from.
    static const DefinicaoDaRE def{{paginaDaRE(), {zeraTotais(), paginasDaRE(corpo0001())}}, print::PageLook::Striped, true, false};
    return def;
}

// Differs from layoutRE0001 only in its body; page, look and flags are the same, so a change to
// one of those usually has to be weighed for both.
const DefinicaoDaRE &layoutRE0009()
{
    static const DefinicaoDaRE def{{paginaDaRE(), {zeraTotais(), paginasDaRE(corpo0009())}}, print::PageLook::Striped, true, false};
    return def;
}

} // namespace cv::delivery
