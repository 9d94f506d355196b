/*
 * Prints the freight contract as a boxed form in three layouts, "0004", "0006" and "0007". The
 * layouts are built once as lists of positioned cells and custom blocks whose data is read only
 * when a job is rendered. For each print a FonteDoQuadro wraps the form's datasets and is filled
 * with the trip times, totals, amounts in words, payment term and price lines before the layout is
 * rendered. The rendered job is then rebuilt so that writes sharing a position come out in a fixed
 * order, and it is closed to finish the print. Clause texts come from ContratoDeFrete.ini where
 * the installation sets them, otherwise from the defaults here.
 */
#include "contracts/printouts/ContratoEmQuadros.h"

#include "contracts/printouts/Cfv.h"
#include "contracts/printouts/ImprimeContratoDeFrete.h"
#include "contracts/printouts/ValoresDoContrato.h"
#include "platform/data/ClientDataSet.h"
#include "platform/os/IniFile.h"
#include "platform/os/InstallFolder.h"
#include "platform/print/TextLayout.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/MessageSink.h"

#include <QDir>
#include <QHash>
#include <QTime>

#include <algorithm>
#include <optional>

namespace cv::contracts::consulta {

// The price block's look-ups: the first entry of a code, and every entry of the installation's
// own kinds, credit or debit.
inline constexpr auto CreditoDoCodigoNoQuadro =
    "Select CFL.Credito, CCPF.Descricao from ContratoDeFreteLancamento CFL, ContaCorrenteParaFrete CCPF where "
    "CFL.CodigoDoLancamento = CCPF.CodigoDoLancamento and Filial = :P0 and Controle = :P1 and CCPF.CodigoDoLancamento = :P2";
// Same shape as the credit query, with the amount first and the description second.
// precosDoContratoEmQuadros reads the columns by position, so that order has to hold in these
// queries.
inline constexpr auto DebitoDoCodigoNoQuadro =
    "Select CFL.Debito, CCPF.Descricao from ContratoDeFreteLancamento CFL, ContaCorrenteParaFrete CCPF where "
    "CFL.CodigoDoLancamento = CCPF.CodigoDoLancamento and Filial = :P0 and Controle = :P1 and CCPF.CodigoDoLancamento = :P2";
// Selects by the kind's Sistema and DebitoCredito instead of by code, so it can return several
// rows and needs a fourth parameter, P3. The join leaves out an entry whose code has no row in
// ContaCorrenteParaFrete.
inline constexpr auto CreditosDoUsuarioNoQuadro =
    "Select CFL.Credito, CCPF.Descricao from ContratoDeFreteLancamento CFL, ContaCorrenteParaFrete CCPF where "
    "CFL.CodigoDoLancamento = CCPF.CodigoDoLancamento and Filial = :P0 and Controle = :P1 and CCPF.Sistema = :P2 and "
    "CCPF.DebitoCredito = :P3";
// The debit twin of the query above: the caller passes "D" in P3 here and "C" there, and the
// amount is taken from Debito.
inline constexpr auto DebitosDoUsuarioNoQuadro =
    "Select CFL.Debito, CCPF.Descricao from ContratoDeFreteLancamento CFL, ContaCorrenteParaFrete CCPF where "
    "CFL.CodigoDoLancamento = CCPF.CodigoDoLancamento and Filial = :P0 and Controle = :P1 and CCPF.Sistema = :P2 and "
    "CCPF.DebitoCredito = :P3";

} // namespace cv::contracts::consulta

namespace cv::contracts::printouts {

namespace {

namespace lay = cv::print::layout;
using lay::cell;
using lay::first;
using lay::fld;
using lay::lit;
using lay::LayoutContext;
using lay::LayoutItem;
using lay::Text;
using print::Cpi17;
using print::Expanded;

// Mask for credits, the balance and the amount paid.
const QString MascaraDoQuadro = QStringLiteral("###,##0.00");
// The closing minus is part of the mask, so a debit is marked as a deduction by its mask and not
// by the sign of the stored value.
const QString MascaraDeDeducao = QStringLiteral("###,##0.00-");

// One line of the price block, already resolved: precosDoContratoEmQuadros fills it from the
// database and precosDoQuadro prints it without further look-ups.
struct PrecoDoQuadro {
    QString rotulo;
    double valor = 0;
    // Tells a credit from a deduction; nothing else in the struct does.
    QString mascara;
};

// What the three layouts read: fields as "Conjunto.Campo" of the holder's datasets
// (ClientDataSet_Conjunto, its current row), and what the print prepared before rendering.
class FonteDoQuadro final : public lay::LayoutSource {
public:
    // Keeps a reference to the form and copies none of its data, so the form must outlive the
    // source, and its datasets must stay on the wanted rows until rendering ends.
    explicit FonteDoQuadro(const TForm_Cfv &f) : m_form(f) {}

    QString text(const QString &campo) const override
    {
        // A dataset that is missing, closed or empty gives the same result as a null field, an
        // empty text. The form still prints, with its labels and blank values.
        const data::Field *f = campoDoQuadro(campo);
        if (!f || f->isNull())
            return {};
        // Dates are cut to the day, so a time stored in a DateTime field does not reach the paper
        // through this path.
        if (f->dataType() == data::FieldType::Date || f->dataType() == data::FieldType::DateTime)
            return f->asDateTime().date().toString(QStringLiteral("dd/MM/yyyy"));
        // Floats take the program's own number conversion instead of the field's asString.
        if (f->dataType() == data::FieldType::Float)
            return text::floatToStr(f->asFloat());
        return f->asString();
    }
    double number(const QString &campo) const override
    {
        const data::Field *f = campoDoQuadro(campo);
        // With no field or no current row the number is zero, where text() would give an empty
        // string. A caller that must tell the two apart asks isNull().
        return f ? f->asFloat() : 0.0;
    }
    bool isNull(const QString &campo) const override
    {
        const data::Field *f = campoDoQuadro(campo);
        return !f || f->isNull();
    }
    // These layouts have no row blocks. The price lines, the one list of variable length, are
    // printed by a custom item from `precos`, so the row methods answer with nothing.
    int rowCount(const QString &) const override { return 0; }
    QString rowText(const QString &, int, const QString &) const override { return {}; }
    double rowNumber(const QString &, int, const QString &) const override { return 0; }
    bool predicate(const QString &name) const override
    {
        if (name == u"SegundaVia")
            return segundaVia;
        // An unknown condition throws instead of counting as false, so a mistyped name in a layout
        // stops the render and does not silently drop a cell.
        throw lay::LayoutError("predicado desconhecido: " + name.toStdString());
    }
    QStringList lookup(const QString &) const override { return {}; }

    // This member and the ones below are set by ImprimeContratoEmQuadros before the render; the
    // cells read them through doQuadro.
    bool segundaVia = false;
    QList<PrecoDoQuadro> precos;
    TotaisDoContrato totais;
    // Two parts, one for each line of the amount in words. Both start empty, so the cells have a
    // value even before the real text is assigned.
    QStringList extenso{QString(), QString()};
    QString prazo, horaSaida, horaChegada;

private:
    const data::Field *campoDoQuadro(const QString &campo) const
    {
        // "Filial.RazaoSocial" splits at position 6 into the dataset ClientDataSet_Filial and the
        // field RazaoSocial. The split is at the first dot.
        const qsizetype ponto = campo.indexOf(u'.');
        const data::ClientDataSet *ds = m_form.dataSet(QStringLiteral("ClientDataSet_") + campo.left(ponto));
        // Tested before the field look-up, because a field of a closed or empty dataset has no
        // current row to read.
        if (!ds || !ds->active() || ds->isEmpty())
            return nullptr;
        return ds->findField(campo.mid(ponto + 1));
    }

    const TForm_Cfv &m_form;
};

// The cast is unchecked: a layout that uses these texts may be rendered only with a FonteDoQuadro
// as its source.
const FonteDoQuadro &doQuadro(const LayoutContext &c) { return static_cast<const FonteDoQuadro &>(c.source); }

// The value is fetched inside the lambda, at render time. The layouts are static and shared by
// successive prints, so a value captured while building them would repeat the first contract's
// data on the later ones.
Text prazoDoQuadro() { return Text([](const LayoutContext &c) { return doQuadro(c).prazo; }); }
// value() returns an empty string for a part that is not in the list, so a shorter `extenso`
// prints a blank and does not fail.
Text extensoDoQuadro(int parte) { return Text([parte](const LayoutContext &c) { return doQuadro(c).extenso.value(parte); }); }
Text horaDeSaidaDoQuadro() { return Text([](const LayoutContext &c) { return doQuadro(c).horaSaida; }); }
Text horaDeChegadaDoQuadro() { return Text([](const LayoutContext &c) { return doQuadro(c).horaChegada; }); }
// The balance is computed from the totals while rendering, so `totais` must be assigned before the
// layout runs.
Text saldoDoQuadro()
{
    return Text([](const LayoutContext &c) { return print::maskedNumber(MascaraDoQuadro, doQuadro(c).totais.saldo()); });
}
Text pagoDoQuadro()
{
    return Text([](const LayoutContext &c) { return print::maskedNumber(MascaraDoQuadro, doQuadro(c).totais.pago()); });
}

// ---- the installation's general conditions ----------------------------------------------
struct CondicaoDoQuadro {
    // Printed line of the first row of the text, counted on the page where the block stands.
    int primeiraLinha;
    // The most lines the text may take. linhasDaCondicao puts whatever is left on the last of
    // them, so a long text never pushes the next condition down.
    int linhas;
    // Default text in UTF-8, used when the installation has none. It points to a string literal,
    // so copies of the struct need no ownership.
    const char *padrao;
};

// For "0004"; "0006" prints the same nine on its own lines.
const char *const CondicoesGeraisPadrao[9] = {
    "O presente contrato é firmado entre as partes identificadas neste documento, nos termos da legislação pertinente (Lei "
    "7.092/83, Decreto 89.874/84 e Portaria 371/89 do Ministério dos Transportes), e rege-se pelas condições aqui "
    "estabelecidas.",
    "Este contrato só terá validade se estiver assinado pelas partes e com todos os seus campos completamente preenchidos.",
    "Os atrasos na entrega da carga no destino presumem-se de culpa do transportador contratado, sujeitando-o à multa diária "
    "por tonelada estipulada no quadro de atenção deste documento.",
    "Os atrasos ocorridos na descarga, por motivo alheio ao transportador contratado, serão de responsabilidade do contratante.",
    "O tempo máximo para carga e para descarga do veículo é de 5 (cinco) horas cada, contadas da sua apresentação no local, "
    "salvo acordo diferente entre as partes.",
    "Todas as despesas decorrentes da prestação do serviço, tais como combustível, manutenção, pedágios não antecipados, "
    "alimentação e pernoite, correm por conta do transportador contratado.",
    "Este contrato é emitido em duas vias, ficando uma em poder de cada uma das partes.",
    "O transportador contratado presta o serviço com autonomia, sem qualquer vínculo empregatício com o contratante.",
    "Fica eleito o foro da comarca de origem ou de destino da carga para dirimir quaisquer dúvidas oriundas deste contrato.",
};
// First line and line count of each condition. The blocks are contiguous: 49 + 2 = 51, 51 + 1 =
// 52, and so on to 61 + 1 = 62, where quadroLargoDoContrato puts the witnesses. Giving one
// condition another line means moving the ones after it, and the witnesses too.
const int LinhasDasCondicoes0004[9][2] = {{49, 2}, {51, 1}, {52, 2}, {54, 1}, {55, 2}, {57, 2}, {59, 1}, {60, 1}, {61, 1}};
const int LinhasDasCondicoes0006[9][2] = {{49, 3}, {52, 1}, {53, 2}, {55, 1}, {56, 2}, {58, 2}, {60, 1}, {61, 1}, {62, 1}};

// Conditions for the back of "0007". Each starts where the one before ends, 6 + 3 = 9, 9 + 2 = 11,
// up to 41 + 2 = 43. The position in the array, counted from 1, is both the printed number and the
// key in the ini file, so inserting an entry in the middle renumbers the installation's texts
// after it.
const CondicaoDoQuadro CondicoesDoVerso0007[17] = {
    {6, 3,
     "O presente contrato é firmado entre as partes identificadas no seu anverso, nos termos da legislação pertinente (Lei "
     "7.092/83, Decreto 89.874/84 e Portaria 371/89 do Ministério dos Transportes), e rege-se pelas condições aqui "
     "estabelecidas."},
    {9, 2, "Qualquer alteração das condições deste contrato somente terá validade se feita por escrito e assinada pelas partes."},
    {11, 1, "Este contrato não gera exclusividade entre as partes."},
    {12, 2,
     "As infrações de trânsito e as irregularidades na documentação do veículo são de responsabilidade do contratado, que "
     "arcará com os valores correspondentes."},
    {14, 2,
     "Correm por conta do contratado as despesas de manutenção, combustível, óleo, multas e seguro do veículo, bem como as de "
     "viagem dos seus motoristas."},
    {16, 4,
     "O contratado responde sozinho pelos danos causados a terceiros durante a prestação do serviço, isentando o contratante "
     "de qualquer responsabilidade decorrente de acidentes com o veículo."},
    {20, 3,
     "O contratado responde pelo furto ou roubo da carga quando a seguradora se recusar a indenizar o sinistro ou quando não "
     "houver seguro para a viagem."},
    {23, 4,
     "Ao receber a carga, o contratado deve conferi-la com as notas fiscais que a acompanham, respondendo pelas faltas e "
     "avarias que não tiver apontado no ato do recebimento."},
    {27, 2,
     "Os atrasos na entrega da carga presumem-se de culpa do contratado, sujeitando-o à multa diária por tonelada estipulada "
     "no anverso deste documento."},
    {29, 1, "Os atrasos ocorridos na descarga, por motivo alheio ao contratado, serão de responsabilidade do contratante."},
    {30, 2,
     "A carga e a descarga serão feitas dentro do horário comercial dos locais de coleta e de entrega, salvo acordo diferente "
     "entre as partes."},
    {32, 3,
     "Todas as despesas da prestação do serviço, exceto o combustível, correm por conta do contratado."},
    {35, 1, "Este contrato é emitido em duas vias, ficando uma em poder de cada uma das partes."},
    {36, 1, "O contratado presta o serviço com autonomia, sem qualquer vínculo empregatício com o contratante."},
    {37, 2,
     "Ao assinar este contrato o contratado declara ter recebido os documentos, a carga e o valor do frete nele especificados."},
    {39, 2,
     "Quando o contratado fornecer apenas o semirreboque, este contrato vale também como locação do equipamento pelo período "
     "da viagem."},
    {41, 2,
     "Fica eleito o foro da comarca de origem ou de destino da carga para dirimir quaisquer dúvidas oriundas deste contrato."},
};

QString condicaoDaInstalacao(const QString &secao, int numero, const char *padrao)
{
    // The key is the condition's number alone, so "3" in the section replaces the third condition.
    // The replacement text should not carry a number, since it is added below.
    const QString proprio = os::IniFile(QDir(os::installFolder()).filePath(QStringLiteral("ContratoDeFrete.ini")))
                                .readString(secao, QString::number(numero))
                                .trimmed();
    // A key that is absent or holds only blanks falls back to the default, so a condition cannot
    // be removed by leaving its key empty. The result reads "3 - " followed by the text.
    return QString::number(numero) + QStringLiteral(" - ") + (proprio.isEmpty() ? QString::fromUtf8(padrao) : proprio);
}

// Each condition wrapped into its lines from column 3; `largura` in characters of `estilo`.
lay::Custom condicoesDoQuadro(const QString &secao, QList<CondicaoDoQuadro> condicoes, int largura, int estilo)
{
    // The conditions are captured by value because the item lives on in a static layout, long
    // after the list passed in is gone. The texts themselves are looked up in the lambda, during
    // the render.
    return lay::custom(QStringLiteral("condicoes") + secao, [secao, condicoes, largura, estilo](LayoutContext &c) {
        for (int i = 0; i < condicoes.size(); ++i) {
            const CondicaoDoQuadro &k = condicoes[i];
            // Keys count from 1 while the list counts from 0, hence i + 1. The number and its dash
            // are already in the text when it is wrapped, so they use up width on the first line.
            const QStringList linhas = linhasDaCondicao(condicaoDaInstalacao(secao, i + 1, k.padrao), k.linhas, largura);
            // A text shorter than its block leaves the remaining lines blank; the next condition
            // still starts at its own fixed line.
            for (int l = 0; l < linhas.size(); ++l)
                c.job.print(k.primeiraLinha + l, 3, linhas[l], estilo);
        }
    });
}

// Joins the common texts with the line table of one layout. The parameter is a reference to an
// array of exactly nine pairs, so a table of another size does not compile.
QList<CondicaoDoQuadro> noveCondicoesDoQuadro(const int (&linhas)[9][2])
{
    QList<CondicaoDoQuadro> l;
    for (int i = 0; i < 9; ++i)
        l.append({linhas[i][0], linhas[i][1], CondicoesGeraisPadrao[i]});
    return l;
}

// ---- the frame and the blocks -----------------------------------------------------------
void regraDoQuadro(QList<LayoutItem> &it, std::initializer_list<int> linhas, int coluna, int tamanho, QChar traco = u'-')
{
    // `tamanho` is a length, not an end column: from column 2 with 164 characters the rule ends at
    // 165, just before a border at 166.
    for (int l : linhas)
        it << cell(l, coluna, lit(QString(tamanho, traco)));
}

// Both ends are included: from 1 to 64 writes 64 bars, and equal ends write a single one.
void barrasDoQuadro(QList<LayoutItem> &it, int coluna, int de, int ate)
{
    for (int l = de; l <= ate; ++l)
        it << cell(l, coluna, lit(QStringLiteral("|")));
}

// Texts with accents pass through here before reaching lit(); the plain ASCII ones are given to it
// directly.
QString utf8DoQuadro(const char *s) { return QString::fromUtf8(s); }

Text enderecoDoQuadro(const QString &conjunto, const char *tipo, const char *endereco, const char *numero)
{
    // Type, street and number are cut to 5, 70 and 5 characters. The blank and the comma are
    // literals, so they print even when the fields are empty.
    return lit(utf8DoQuadro("ENDEREÇO          : ")) + first(5, fld(conjunto + u'.' + QLatin1String(tipo))) + lit(" ") +
           first(70, fld(conjunto + u'.' + QLatin1String(endereco))) + lit(", ") + first(5, fld(conjunto + u'.' + QLatin1String(numero)));
}

// Contractor, owner, driver and vehicle boxes, `d` lines below their place in "0004".
void caixasDasPartes(QList<LayoutItem> &it, int d, bool estreito)
{
    // The contractor's box draws on two datasets: name, address and registrations come from
    // Filial, while city, state and CEP come from FilialOrigem. Both must be loaded for the box to
    // be complete.
    it << cell(6 + d, 4, lit("CONTRATANTE:"))
       << cell(6 + d, 20, lit("NOME              : ") + first(80, fld("Filial.RazaoSocial")))
       << cell(7 + d, 20, enderecoDoQuadro(QStringLiteral("Filial"), "TipoDeEndereco", "Endereco", "Numero"))
       << cell(8 + d, 20,
               lit("CIDADE / UF / CEP : ") + first(17, fld("FilialOrigem.CIDADE")) + lit(" / ") + fld("FilialOrigem.UF") +
                   lit(" / ") + first(8, fld("FilialOrigem.CEP")))
       << cell(9 + d, 20, lit("CPF / CNPJ        : ") + first(18, fld("Filial.Cnpj")))
       << cell(9 + d, 70, lit(estreito ? "INSC. ESTADUAL    : " : "INSC. ESTADUAL  : ") + first(15, fld("Filial.Inscricao")));
    it << cell(11 + d, 4, lit("CONTRATADO:"))
       << cell(11 + d, 20, lit("NOME              : ") + first(80, fld("Proprietario.NOME")))
       << cell(12 + d, 20, enderecoDoQuadro(QStringLiteral("Proprietario"), "TIPODEENDERECO", "ENDERECO", "NUMERO"))
       << cell(13 + d, 20,
               lit("CIDADE / UF / CEP : ") + first(18, fld("Proprietario.CIDADE")) + lit("/ ") + fld("Proprietario.UF") +
                   lit(" / ") + first(8, fld("Proprietario.CEP")))
       << cell(14 + d, 20, lit("CPF / CNPJ        : ") + first(18, fld("Proprietario.CNPJCPF")))
       << cell(14 + d, 70, lit("RG  : ") + first(12, fld("Proprietario.Rg")));
    it << cell(16 + d, 4, lit("MOTORISTA:"))
       << cell(16 + d, 20, lit("NOME              : ") + first(80, fld("Motorista.NOME")))
       << cell(17 + d, 20, enderecoDoQuadro(QStringLiteral("Motorista"), "TIPODEENDERECO", "ENDERECO", "NUMERO"))
       << cell(18 + d, 20,
               lit("CIDADE / UF / CEP : ") + first(18, fld("Motorista.CIDADE")) + lit(" / ") + fld("Motorista.UF") + lit(" / ") +
                   first(8, fld("Motorista.CEP")))
       << cell(18 + d, 70, lit("CNH : ") + first(20, fld("Motorista.CNH")))
       << cell(19 + d, 20, lit("CPF / CNPJ        : ") + first(18, fld("Motorista.CNPJCPF")))
       << cell(19 + d, 70, lit("RG  : ") + first(12, fld("Motorista.RG")));
    it << cell(21 + d, 4, lit(utf8DoQuadro("VEÍCULO:")))
       << cell(21 + d, 20, lit("MARCA             : ") + first(20, fld("Veiculo.MarcaVeiculo")))
       << cell(22 + d, 20, lit("PLACA             : ") + first(14, fld("Veiculo.Placa")))
       << cell(22 + d, 70, lit("MODELO : ") + first(20, fld("Veiculo.TipoVeiculo")));
    // The year of manufacture changes line as well as column: beside the make on the narrow page,
    // beside the model on the wide one, where there is room at column 94.
    if (estreito)
        it << cell(21 + d, 70, lit("ANO DE FAB. : ") + first(4, fld("Veiculo.Ano")));
    else
        it << cell(22 + d, 94, lit("ANO DE FAB.:") + first(4, fld("Veiculo.Ano")));
    it << cell(23 + d, 20, lit("CIDADE / UF       : ") + first(30, fld("Veiculo.Cidade")) + lit(" / ") + fld("Veiculo.Uf"))
       << cell(23 + d, 70, lit("CHASSIS: ") + first(40, fld("Veiculo.Chassi")))
       // the stored number as text, cut
       << cell(24 + d, 20, lit("CAP. CARGA UTIL   : ") + first(10, fld("Veiculo.CapacidadeCubica")));
}

// Label at 112 and value at `coluna`, from `linha`, two lines down per item printed.
lay::Custom precosDoQuadro(int linha, int coluna)
{
    return lay::custom(QStringLiteral("precos"), [linha, coluna](LayoutContext &c) {
        int l = linha;
        for (const PrecoDoQuadro &p : doQuadro(c).precos) {
            c.job.print(l, 112, p.rotulo);
            c.job.printNumber(l, coluna, p.mascara, p.valor);
            l += 2;
        }
    });
}

// The header and its "2ª VIA", the special-conditions caption and the items of lines 26 to 46
// shared by "0004" and "0006".
QList<LayoutItem> quadroLargoDoContrato(bool estreito)
{
    // `estreito` selects "0006", with its right border at 154 and values at 140; without it the
    // page is "0004", with 166 and 156. The other widths follow from `direita`, so the border and
    // the rules move together.
    const int direita = estreito ? 154 : 166, valor = estreito ? 140 : 156;
    QList<LayoutItem> it;
    regraDoQuadro(it, {1, 5, 25, 28, 36, 47}, 2, direita - 2);
    regraDoQuadro(it, {estreito ? 65 : 64}, 2, direita - 2);
    // These rules separate the party boxes and stop at column 109, leaving the price column to the
    // right of the bar at 110 unbroken.
    regraDoQuadro(it, {10, 15, 20}, 2, 108);
    barrasDoQuadro(it, 2, 1, 64);
    barrasDoQuadro(it, direita, 1, 64);
    barrasDoQuadro(it, 110, 2, 27);
    barrasDoQuadro(it, 110, 43, 43);
    barrasDoQuadro(it, 94, estreito ? 36 : 31, estreito ? 46 : 31);
    if (!estreito)
        barrasDoQuadro(it, 94, 36, 46);
    barrasDoQuadro(it, 50, 40, 46);
    barrasDoQuadro(it, estreito ? 70 : 60, 27, 27);
    if (estreito)
        barrasDoQuadro(it, 90, 31, 31);

    it << cell(2, 3, lit("CONTRATO DE TRANSPORTE RODOVIARIO DE BENS"))
       << cell(2, 112, lit("CONTRATO: ") + first(15, fld("Contrato.CONTROLE")))
       << cell(3, 112, lit(estreito ? "FILIAL: " : "FILIAL  : ") + fld("Contrato.FILIAL") + lit(" - ") + first(12, fld("Filial.Sigla")))
       << cell(4, 112, lit("VIAGEM  : ") + fld("Contrato.NumeroDaViagem"))
       << cell(3, 3, lit(utf8DoQuadro("INSTRUMENTO DE SUBCONTRATAÇÃO DE TRANSPORTE RODOVIÁRIO DE BENS")))
       << cell(4, 3, lit(utf8DoQuadro("PORTARIA Nº 371 DE 17 DE MAIO DE 1989 - MINISTÉRIO DOS TRANSPORTES")));
    // The mark is written three times at one position and only on the second copy. The reordering
    // pass sorts equal texts but does not merge them, so the three writes reach the printer.
    for (int i = 0; i < 3; ++i)
        it << cell(3, valor, lit(utf8DoQuadro("2ª VIA")), Expanded).when(lay::named(QStringLiteral("SegundaVia")));
    it << cell(26, estreito ? 70 : 60, lit(utf8DoQuadro(estreito ? "| CONDIÇÕES ESPECIAIS:" : "|  CONDIÇÕES ESPECIAIS:")));
    caixasDasPartes(it, 0, estreito);
    it << precosDoQuadro(6, valor);
    // The balance line (26), the payment-deadline line (42) and the "OBS:" line are each printed
    // as two items, label and value at their own columns, exactly as the lines read.
    it << cell(26, 112, lit("SALDO: ")) << cell(26, 122, prazoDoQuadro()) << cell(27, valor, saldoDoQuadro());
    it << cell(26, 4, lit("OBS:")) << cell(26, 10, lit(utf8DoQuadro("TRANSPORTES SUBCONTRATADOS COM PROPRIETÁRIO DO VEÍCULO")))
       << cell(27, 10, lit("ACIMA ESPECIFICADO CONF. DECRETO 14.876 - ART.16482"))
       << cell(29, 4, lit(utf8DoQuadro("SERVIÇOS CONTRATADOS:")));
    const int recibo = estreito ? 90 : 94;
    const QString tracos45(45, u'_');
    it << cell(29, recibo, lit(utf8DoQuadro("|  RECEBI A DOCUMENTAÇÃO E A CARGA ESPECIFICADA NESTE")))
       << cell(30, recibo, lit(utf8DoQuadro("|  DOCUMENTO, BEM COMO O ADIANTAMENTO NELE MENCIONADO.")))
       << cell(32, recibo, lit(QStringLiteral("|  ") + tracos45))
       << cell(33, recibo, lit(QStringLiteral("|               ASSINATURA DO TCA OU PROPOSTO")))
       << cell(34, recibo, lit(QStringLiteral("|                 ____/____/____")))
       << cell(35, recibo, lit(QStringLiteral("|                         DATA")));
    it << cell(35, 4, lit(utf8DoQuadro("OBS: (     ) DIA DE ENTREGA (8 HORAS ÚTEIS)")))
       << cell(30, 4, lay::mid(1, 90, fld("Observacao.OBSERVACAO")))
       << cell(31, 4, lay::mid(91, 120, fld("Observacao.OBSERVACAO")))
       << cell(33, 4, lit("FILIAL DE DESTINO: ") + fld("FilialDestino.FILIAL") + lit(" - ") + fld("FilialDestino.SIGLA"))
       << cell(33, 40, lit("FILIAL DE ORIGEM: ") + fld("FilialOrigem.FILIAL") + lit(" - ") + fld("Filial.Sigla"))
       << cell(37, 4, lit("VALOR POR EXTENSO: (") + extensoDoQuadro(0))
       << cell(38, 4, lit(QString(20, u' ')) + extensoDoQuadro(1) + lit(")"));
    regraDoQuadro(it, {39}, 2, 92);
    const QString recuo = estreito ? QStringLiteral(" ") : QStringLiteral("  ");
    it << cell(37, 95, lit(recuo + utf8DoQuadro("NESTA DATA RECEBI(EMOS) O SALDO DOS SERVIÇOS PRES-")))
       << cell(38, 95, lit(recuo + utf8DoQuadro("TADOS ESPECIFICADOS NESTE DOCUMENTO DANDO QUITAÇÃO.")))
       << cell(40, 95, lit(recuo + tracos45))
       << cell(41, 95, lit(QString(estreito ? 14 : 16, u' ') + QStringLiteral("ASSINATURA DO CONTRATADO")));
    regraDoQuadro(it, {42}, 95, estreito ? 49 : 71);
    it << cell(43, 95, lit("   VALOR PAGO:")) << cell(45, 95, pagoDoQuadro());
    it << cell(44, 110, lit(QStringLiteral("| ") + QString(30, u'_')))
       << cell(45, 110, lit(estreito ? "|        ASSINATURA DO RESP." : "|          ASSINATURA DO RESP."))
       << cell(46, 110, lit(estreito ? "|            CONTRATANTE    " : "|              CONTRATANTE    "));
    // The dates are read straight from the trip, but the times come from the prepared members,
    // already checked and brought to "hh:mm".
    it << cell(40, 4, lit(utf8DoQuadro("DATA DE SAÍDA  : ")) + fld("Viagem.DataSaida"))
       << cell(40, 34, lit(utf8DoQuadro("HORÁRIO:  ")) + horaDeSaidaDoQuadro())
       << cell(41, 4, lit("DATA DA CHEGADA: ") + fld("Viagem.DataPrevisaoChegada"))
       << cell(41, 34, lit(utf8DoQuadro("HORÁRIO:  ")) + horaDeChegadaDoQuadro())
       << cell(42, 4, lit("PRAZO PARA PAGAMENTO : ")) << cell(42, 28, prazoDoQuadro())
       << cell(45, 4, lit(QString(42, u'_')))
       << cell(46, 4, lit(utf8DoQuadro("     ASSINATURA RESPONSÁVEL DO CONTRATANTE     ")))
       << cell(40, 52, lit(QString(14, u' ') + utf8DoQuadro("A T E N Ç Ã O")));
    regraDoQuadro(it, {41}, 51, 43);
    it << cell(42, 52, lit("PRAZO DE CHEGADA: ")) << cell(42, estreito ? 70 : 67, fld("Viagem.DataPrevisaoChegada"))
       << cell(43, 52, lit(utf8DoQuadro("PARA O NÃO CUMPRIMENTO DESTE PRAZO COBRAR")))
       << cell(44, 52, lit(utf8DoQuadro("MULTA DIÁRIA DE"))) << cell(45, 52, lit("POR TONELADA."))
       << cell(48, 3, lit(utf8DoQuadro("CONDIÇÕES GERAIS DE CONTRATAÇÃO DE TRANSPORTE RODOVIÁRIO DE BENS")));
    // The text starts at column 3, so a width of direita - 3 ends it one column before the border:
    // 3 + 163 - 1 = 165 on the wide page. Both layouts read the same ini section, so an
    // installation's text appears in either one and has to suit both widths.
    it << condicoesDoQuadro(QStringLiteral("CondicoesGerais"), noveCondicoesDoQuadro(estreito ? LinhasDasCondicoes0006 : LinhasDasCondicoes0004),
                            direita - 3, 0);
    // First line after the last condition of the chosen table, 61 + 1 or 62 + 1. It must follow
    // any change to those tables.
    const int testemunhas = estreito ? 63 : 62;
    it << cell(testemunhas, 3, lit("TESTEMUNHAS:"))
       << cell(testemunhas + 1, 25, lit(QStringLiteral("1) ") + QString(41, u'_')))
       << cell(testemunhas + 1, 78, lit(QStringLiteral("2) ") + QString(41, u'_')));
    return it;
}

// Builds the front and the back in a single list. The order of the items matters here: what comes
// before the "verso" item lands on page 1 and what comes after it on page 2.
QList<LayoutItem> quadroComVersoDoContrato()
{
    QList<LayoutItem> it;
    regraDoQuadro(it, {1, 6, 26, 29, 38, 40, 42, 45, 47, 64}, 2, 152);
    regraDoQuadro(it, {11, 16, 21}, 2, 108);
    barrasDoQuadro(it, 2, 1, 64);
    barrasDoQuadro(it, 154, 1, 64);
    barrasDoQuadro(it, 110, 1, 28);
    barrasDoQuadro(it, 75, 1, 6);
    barrasDoQuadro(it, 70, 28, 28);

    it << cell(2, 137, lit(utf8DoQuadro("Página.: 01-02")), Cpi17)
       << cell(3, 18, lit("CONTRATO DE TRANSPORTE RODOVIARIO DE BENS"))
       << cell(3, 77, lit("DATA EMISSAO: ") + fld("Contrato.EMISSAO"))
       << cell(3, 112, lit("CONTRATO: ") + first(15, fld("Contrato.CONTROLE")))
       << cell(4, 8, lit(utf8DoQuadro("INSTRUMENTO DE SUBCONTRATAÇÃO DE TRANSPORTE RODOVIÁRIO DE BENS")))
       << cell(4, 112, lit("FILIAL  : ") + fld("Contrato.FILIAL") + lit(" - ") + first(12, fld("Filial.Sigla")));
    for (int i = 0; i < 3; ++i)
        it << cell(4, 140, lit(utf8DoQuadro("2ª VIA")), Expanded).when(lay::named(QStringLiteral("SegundaVia")));
    it << cell(5, 6, lit(utf8DoQuadro("PORTARIA Nº 371 DE 17 DE MAIO DE 1989 - MINISTÉRIO DOS TRANSPORTES")))
       << cell(5, 112, lit("VIAGEM  : ") + fld("Contrato.NumeroDaViagem"))
       << cell(27, 70, lit(utf8DoQuadro("| CONDIÇÕES ESPECIAIS:")));
    caixasDasPartes(it, 1, true);
    it << precosDoQuadro(7, 140);
    it << cell(27, 112, lit("SALDO: ")) << cell(27, 122, prazoDoQuadro()) << cell(28, 140, saldoDoQuadro());
    it << cell(27, 4, lit("OBS:")) << cell(27, 10, lit(utf8DoQuadro("TRANSPORTES SUBCONTRATADOS COM PROPRIETÁRIO DO VEÍCULO")))
       << cell(28, 10, lit("ACIMA ESPECIFICADO CONF. DECRETO 14.876 - ART.16482"))
       << cell(30, 4, lit(utf8DoQuadro("SERVIÇOS CONTRATADOS:")))
       << cell(31, 4, lay::mid(1, 90, fld("Observacao.OBSERVACAO")))
       << cell(32, 4, lay::mid(91, 120, fld("Observacao.OBSERVACAO")))
       << cell(34, 4, lit("FILIAL DE DESTINO: ") + fld("FilialDestino.FILIAL") + lit(" - ") + fld("FilialDestino.SIGLA"))
       << cell(34, 40, lit("FILIAL DE ORIGEM: ") + fld("FilialOrigem.FILIAL") + lit(" - ") + fld("Filial.Sigla"))
       << cell(35, 4, lit(utf8DoQuadro("DATA DE SAÍDA  : ")) + fld("Viagem.DataSaida"))
       << cell(35, 34, lit(utf8DoQuadro("HORÁRIO:  ")) + horaDeSaidaDoQuadro())
       << cell(36, 4, lit("DATA DA CHEGADA: ") + fld("Viagem.DataPrevisaoChegada"))
       << cell(36, 34, lit(utf8DoQuadro("HORÁRIO:  ")) + horaDeChegadaDoQuadro())
       << cell(37, 4, lit("PRAZO PARA PAGAMENTO : ")) << cell(37, 27, prazoDoQuadro())
       << cell(38, 4, lit("VALOR POR EXTENSO: (") + extensoDoQuadro(0))
       << cell(39, 4, lit(QString(20, u' ')) + extensoDoQuadro(1) + lit(")"))
       << cell(41, 52, lit(QString(16, u' ') + utf8DoQuadro("A T E N Ç Ã O")))
       << cell(43, 4, lit(utf8DoQuadro("DATA DE SAÍDA  : ")) + fld("Viagem.DataSaida"))
       << cell(43, 70, lit("PRAZO DE CHEGADA: ") + fld("Viagem.DataPrevisaoChegada"))
       << cell(44, 4,
               lit(utf8DoQuadro("PARA O NÃO CUMPRIMENTO DESTE PRAZO COBRAR MULTA DIÁRIA DE R$                     POR TONELADA.")))
       << cell(46, 37, lit(utf8DoQuadro("CONDIÇÕES GERAIS DE CONTRATAÇÃO DE TRANSPORTE RODOVIÁRIO DE BENS")), Cpi17)
       << cell(48, 4,
               lit(utf8DoQuadro("As condições gerais pactuadas para a prestação de serviço de transporte rodoviário de bens estão "
                          "constantes no verso deste documento, o qual foi lido  ")))
       << cell(49, 4, lit("e achado conforme por todas as partes."))
       << cell(53, 4, lit("Data: _____ / _____ / _____."))
       << cell(59, 4, lit(QString(35, u'_'))) << cell(59, 110, lit(QString(35, u'_')))
       << cell(60, 16, lit("Contratante")) << cell(60, 117, lit("Contratado / Preposto"));

    // The page change is an ordinary item of the list. From here on line numbers count from the
    // top of the back, which is why the outer frame is drawn again.
    it << lay::custom(QStringLiteral("verso"), [](LayoutContext &c) { c.job.newPage(); });
    regraDoQuadro(it, {1, 5, 64}, 2, 152);
    barrasDoQuadro(it, 2, 1, 64);
    barrasDoQuadro(it, 154, 1, 64);
    it << cell(2, 137, lit(utf8DoQuadro("Página.: 02-02")), Cpi17)
       << cell(3, 37, lit(utf8DoQuadro("CONDIÇÕES GERAIS DE CONTRATAÇÃO DE TRANSPORTE RODOVIÁRIO DE BENS")), Cpi17);
    // 151 cells of 20 cpi hold 128 characters of 17 cpi
    it << condicoesDoQuadro(QStringLiteral("CondicoesGerais0007"),
                            QList<CondicaoDoQuadro>(std::begin(CondicoesDoVerso0007), std::end(CondicoesDoVerso0007)), 128, Cpi17);
    return it;
}

// Page set-up common to the three layouts; width and printer model are what differs. 66 lines at 6
// per inch make an 11-inch page, and 166 columns at 20 per inch are 8.3 inches wide.
lay::LayoutPage paginaDoQuadro(int colunas, print::PrinterModel impressora)
{
    lay::LayoutPage p;
    p.lines = 66;
    p.columns = colunas;
    p.pitch = print::Pitch::S20cpp;
    p.lpi = print::LinesPerInch::Seis;
    p.printer = impressora;
    p.zoom = -1;
    p.alwaysPreview = true;
    p.title = lit("CFV NR: ") + fld("Contrato.CONTRATO");
    return p;
}

const lay::TextLayout *layoutDoQuadro(const QString &codigo)
{
    // The three are built together on the first call, whichever code is asked for, and then live
    // until the program ends. That is why a plain pointer can be returned, and why nothing of a
    // particular contract may be stored in them.
    static const lay::TextLayout q0004{paginaDoQuadro(166, print::PrinterModel::Rima), quadroLargoDoContrato(false)};
    static const lay::TextLayout q0006{paginaDoQuadro(154, print::PrinterModel::Epson), quadroLargoDoContrato(true)};
    static const lay::TextLayout q0007{paginaDoQuadro(154, print::PrinterModel::Epson), quadroComVersoDoContrato()};
    if (codigo == u"0004")
        return &q0004;
    if (codigo == u"0006")
        return &q0006;
    if (codigo == u"0007")
        return &q0007;
    // A null result means the code is not one of these layouts; ImprimeContratoEmQuadros turns it
    // into false.
    return nullptr;
}

struct ItemDePrecoDoQuadro {
    const char *rotulo;
    const char *codigo;
    // Chooses both the query, which reads Debito or Credito, and the mask with or without the
    // closing minus, so the two cannot disagree.
    bool debito;
};

// Collects the price lines in printing order: the fixed items first, then the installation's own
// credits, then its debits. It borrows the form's ClientDataSet_Geral for the queries, so whatever
// that dataset held before is lost and it is left closed.
QList<PrecoDoQuadro> precosDoContratoEmQuadros(TForm_Cfv &form, bool comInss)
{
    data::ClientDataSet &k = *form.ClientDataSet_Contrato;
    data::ClientDataSet &g = *form.ClientDataSet_Geral;
    const QString filial = k.fieldByName(QStringLiteral("Filial"))->asString();
    const QString controle = k.fieldByName(QStringLiteral("Controle"))->asString();
    // Reopens the shared dataset for one look-up. It closes first, because the command and its
    // parameters belong to the next opening.
    auto abre = [&](const char *sql, const QString &p2, const QString &p3 = {}) {
        g.close();
        g.setCommandText(QString::fromUtf8(sql));
        g.setParam(QStringLiteral("P0"), filial);
        g.setParam(QStringLiteral("P1"), controle);
        g.setParam(QStringLiteral("P2"), p2);
        // Two of the four queries have no :P3, so it is set only when the caller passes a value.
        if (!p3.isEmpty())
            g.setParam(QStringLiteral("P3"), p3);
        g.open();
    };
    // With `comInss`, true for "0006" alone, the IRRF line reads code 009 instead of 004 and an
    // INSS line is added after it. The toll is appended last so that it follows the deductions in
    // both cases.
    QList<ItemDePrecoDoQuadro> fixos{{"FRETE TOTAL CONTRATADO: ", "001", false},
                             {"ADIANTAMENTO: ", "002", true},
                             {"IRRF: ", comInss ? "009" : "004", true}};
    if (comInss)
        fixos.append({"INSS: ", "006", true});
    fixos.append({"PEDÁGIO: ", "005", false});
    QList<PrecoDoQuadro> precos;
    for (const ItemDePrecoDoQuadro &i : fixos) {
        abre(i.debito ? consulta::DebitoDoCodigoNoQuadro : consulta::CreditoDoCodigoNoQuadro, QLatin1String(i.codigo));
        // An item without an entry prints no line and leaves no gap, since the block advances per
        // item in the list. An entry with a value of zero does print. Only the row on which the
        // dataset opens is used.
        if (!g.isEmpty())
            precos.append({QString::fromUtf8(i.rotulo), g.field(0)->asFloat(), i.debito ? MascaraDeDeducao : MascaraDoQuadro});
    }
    for (const bool debito : {false, true}) {
        abre(debito ? consulta::DebitosDoUsuarioNoQuadro : consulta::CreditosDoUsuarioNoQuadro, QStringLiteral("USUARIO"),
             debito ? QStringLiteral("D") : QStringLiteral("C"));
        // Here each row becomes a line. The description is cut to 22 characters, and with ": " the
        // label has 24, as long as "FRETE TOTAL CONTRATADO: ". From column 112 it ends at 135,
        // clear of the values at 140.
        for (g.first(); !g.eof(); g.next())
            precos.append({g.field(1)->asString().left(22) + QStringLiteral(": "), g.field(0)->asFloat(),
                           debito ? MascaraDeDeducao : MascaraDoQuadro});
    }
    g.close();
    return precos;
}

// "hh:mm" of a trip time; empty stays empty (no trip), anything else that is no time is refused.
std::optional<QString> horaDoQuadro(const QString &texto)
{
    // There are three outcomes: an empty string for no time, "hh:mm" for a valid one and nullopt
    // for the rest. The caller must test the optional before using the text.
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return QString();
    // Tried in turn, with or without seconds. "7:05:30" becomes "07:05", the seconds being
    // dropped, while "25:00" matches none of them and is refused.
    for (const char *formato : {"h:mm", "hh:mm", "h:mm:ss", "hh:mm:ss"}) {
        const QTime hora = QTime::fromString(t, QLatin1String(formato));
        if (hora.isValid())
            return hora.toString(QStringLiteral("hh:mm"));
    }
    return std::nullopt;
}

// Writes that share a line and column go to the printer ordered by their text (a text that
// begins with blanks first, so a label written after it fills them); the rest keeps the order
// of the table.
print::TextJob naOrdemDaImpressoraDoQuadro(const print::TextJob &feito)
{
    // Copies the settings but writes into a fresh job, because the order of the writes is fixed as
    // they are made. The job passed in is left untouched.
    print::TextJob j(feito.settings());
    j.open();
    const QList<print::TextPage> &paginas = feito.document().pages;
    for (qsizetype p = 0; p < paginas.size(); ++p) {
        // The opened job already has its first page, so a new one is asked for from the second on
        // and the page count stays the same.
        if (p > 0)
            j.newPage();
        QList<print::TextCell> celulas = paginas[p].cells;
        // Groups the cells by line and column, keeping their indices in the order of the table.
        // The hash gives its groups in no fixed order, which does no harm because no cell belongs
        // to two groups.
        QHash<QPair<int, int>, QList<qsizetype>> mesmoLugar;
        for (qsizetype i = 0; i < celulas.size(); ++i)
            mesmoLugar[{celulas[i].line, celulas[i].column}].append(i);
        for (const QList<qsizetype> &indices : std::as_const(mesmoLugar)) {
            if (indices.size() < 2)
                continue;
            QList<print::TextCell> grupo;
            for (qsizetype i : indices)
                grupo.append(celulas[i]);
            std::stable_sort(grupo.begin(), grupo.end(),
                             [](const print::TextCell &a, const print::TextCell &b) { return a.text < b.text; });
            // The sorted cells go back into the slots the group already had. If a group holds
            // slots 4 and 9, its first text goes to 4 and the second to 9, and the cells in
            // between do not move. The whole cell is moved, so each text keeps its style.
            for (qsizetype k = 0; k < indices.size(); ++k)
                celulas[indices[k]] = grupo[k];
        }
        for (const print::TextCell &c : std::as_const(celulas))
            j.print(c.line, c.column, c.text, c.style);
    }
    // Returned still open: the caller sets the accents and the preview before closing it.
    return j;
}

} // namespace

// Breaks the text at blanks, taking as many words as fit in `largura`, and returns at least one
// line. With 2 lines of 5, "aa bb cc" gives "aa bb" and "cc"; with 1 line it stays whole, 8
// characters long, because the last line takes all that remains.
QStringList linhasDaCondicao(const QString &texto, int linhas, int largura)
{
    QStringList out;
    QString linha;
    for (const QString &palavra : texto.split(u' ', Qt::SkipEmptyParts)) {
        // Each test guards a case: the count keeps the last line open for the rest, and the
        // non-empty check stops a word wider than the line from producing a blank line before it.
        // The 1 is the blank that would join the word.
        if (out.size() < linhas - 1 && !linha.isEmpty() && linha.size() + 1 + palavra.size() > largura) {
            out << linha;
            linha.clear();
        }
        linha += (linha.isEmpty() ? QString() : QStringLiteral(" ")) + palavra;
    }
    // An empty text yields one empty line, not an empty list.
    if (!linha.isEmpty() || out.isEmpty())
        out << linha;
    return out;
}

// Returns false for an unknown code, for an invalid trip time, of which the user is told, or when
// closing the job gives false. The caller cannot tell these apart by the result alone.
bool ImprimeContratoEmQuadros(const QString &codigo, TForm_Cfv &form, bool ComAcento, bool SegundaVia)
{
    const lay::TextLayout *layout = layoutDoQuadro(codigo);
    if (!layout)
        return false;
    FonteDoQuadro fonte(form);
    // The times are checked first, so a refused contract costs no totals or price queries and
    // never starts a job. text() can already be used here because it reads the form's datasets and
    // none of the members filled below.
    const auto saida = horaDoQuadro(fonte.text(QStringLiteral("Viagem.HoraSaida")));
    const auto chegada = horaDoQuadro(fonte.text(QStringLiteral("Viagem.HoraPrevisaoChegada")));
    if (!saida || !chegada) {
        // Names one time only: when both are invalid the departure is shown, and the arrival comes
        // up at the next attempt.
        const QString lida = fonte.text(saida ? QStringLiteral("Viagem.HoraPrevisaoChegada") : QStringLiteral("Viagem.HoraSaida"));
        ui::messageBox(QStringLiteral("O horário \"%1\" da viagem não é uma hora válida: o contrato não foi impresso.").arg(lida.trimmed()),
                       {}, ui::MessageButtons::Ok, ui::MessageIcon::Warning);
        return false;
    }
    // From here to the price lines the source is completed. It has to happen before renderLayout,
    // since the cells read these members while they are rendered.
    fonte.horaSaida = *saida;
    fonte.horaChegada = *chegada;
    fonte.segundaVia = SegundaVia;
    fonte.totais = totaisDoContrato(form);
    fonte.extenso = extensoDoContrato(form);
    fonte.prazo = prazoDePagamentoDoContrato(form);
    // Only "0006" prints the INSS line, and the look-up reuses a dataset of the form, so it is
    // finished before the layout starts reading the others.
    fonte.precos = precosDoContratoEmQuadros(form, codigo == u"0006");
    print::TextJob job = naOrdemDaImpressoraDoQuadro(lay::renderLayout(*layout, fonte, true));
    job.settings().accents = ComAcento ? print::Accents::Transliterate : print::Accents::WithoutAccents;
    job.settings().preview.look = print::PageLook::Ruled;   // the paper's edges
    return job.close();
}

void registraContratosEmQuadros()
{
    for (const char *codigo : {"0004", "0006", "0007"}) {
        // Each handler captures its own copy of the code by value, so it does not depend on the
        // loop variable after registration ends.
        const QString c = QLatin1String(codigo);
        defineLayoutDeContrato(c, [c](TForm_Cfv &f, bool acento, bool segunda) { return ImprimeContratoEmQuadros(c, f, acento, segunda); });
    }
}

} // namespace cv::contracts::printouts
