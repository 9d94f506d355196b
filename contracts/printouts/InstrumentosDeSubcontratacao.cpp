/*
 * Describes four subcontracting instruments as tables of positioned items and renders them for the
 * contract loaded in TForm_Cfv. Layouts "0010", "0011" and "0012" share one builder that branches
 * on the member, while "0003" has its own arrangement built from the same blocks. The tables are
 * built once and hold no contract data: fields, conditions and look-ups are names that
 * montaInstrumento resolves through a FonteDoContrato at each print. The entry and manifest blocks
 * have a variable number of lines, so they run as custom items that walk the data sets during
 * rendering. Registration ties each code to montaInstrumento followed by closing the job.
 */
#include "contracts/printouts/InstrumentosDeSubcontratacao.h"

#include "contracts/printouts/Cfv.h"
#include "contracts/printouts/DescricaoDoLancamento.h"
#include "contracts/printouts/FonteDoContrato.h"
#include "contracts/printouts/ImprimeContratoDeFrete.h"
#include "contracts/printouts/LegendaReforcada.h"
#include "contracts/printouts/TextosDaInstalacao.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/TextLayout.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/text/NumberFormat.h"
#include "shell/Conexao.h"
#include "shell/Config.h"

#include <QDateTime>
#include <memory>
#include <optional>
#include <stdexcept>

namespace cv::contracts::printouts {

using namespace print::layout;
using print::Bold;
using print::Expanded;

namespace {

// The delivery list a contract pays. The look-up matches the contract's internal key
// (Controle), as every other join on ControleContrato does, not its printed number.
constexpr auto RelacaoDoContratoNoInstrumento = "Select Filial,Serie,RelacaoDeEntrega from RelacaoDeEntrega where "
                                   "FilialContrato=:FilialContrato and ControleContrato=:ControleContrato";

// Used in two ways: the trade name that the "VRK" predicate compares exactly after trimming, and
// the key under which razaoSocialDaFilial02 looks for an installation text. A change here moves
// both.
const QString VrkDoInstrumento = QStringLiteral("VRK TRANSPORTES");

// Texts laid out at columns of one line, as one write starting at `inicio`.
QString emColunasDoInstrumento(int inicio, std::initializer_list<std::pair<int, const char *>> partes)
{
    QString s;
    for (const auto &[coluna, texto] : partes) {
        // Pads up to the next column relative to `inicio`: with 6, a text for column 39 comes
        // after 33 blanks. leftJustified does not cut, so when the earlier text already reaches
        // the column the next one follows it directly. The parts must be given in rising column
        // order.
        s = s.leftJustified(coluna - inicio, u' ');
        // Decoding before the next padding makes an accented letter count as one column, not as
        // its two UTF-8 bytes; the headings of "0011" depend on it.
        s += QString::fromUtf8(texto);
    }
    return s;
}

// Names a field as data set, dot, field: "Proprietario" and "Nome" give "Proprietario.Nome". Only
// the name is kept; the value is read when the layout is rendered.
Text doInstrumento(const QString &prefixo, const char *campo) { return fld(prefixo + u'.' + QLatin1String(campo)); }

// trimmed address type, address, number and, with `comBairro`, district.
Text enderecoDoInstrumento(const QString &p, bool comBairro)
{
    Text t = trim(doInstrumento(p, "TipoDeEndereco")) + " " + trim(doInstrumento(p, "Endereco")) + " " +
             trim(doInstrumento(p, "Numero"));
    return comBairro ? t + " " + trim(doInstrumento(p, "Bairro")) : t;
}

// The phone field is passed by name because it differs between data sets: "Fone" for the branch,
// "Telefone" for the owner. A null pointer leaves the phone out, as for the driver, whose phone
// has a cell of its own.
Text cidadeDoInstrumento(const QString &p, const char *fone)
{
    Text t = trim(doInstrumento(p, "Cidade")) + "  UF: " + doInstrumento(p, "Uf") + " CEP: " + doInstrumento(p, "Cep");
    return fone ? t + "  FONE: " + doInstrumento(p, fone) : t;
}

Text sessaoDoInstrumento(const char *campo) { return fld(QStringLiteral("Sessao.") + QLatin1String(campo)); }

// Puts one condition on a whole group, such as the items that make up a reinforced caption. It
// replaces any condition a cell already had, and items other than cells pass through unchanged and
// unconditioned.
QList<LayoutItem> quandoNoInstrumento(const Cond &c, QList<LayoutItem> itens)
{
    for (LayoutItem &i : itens)
        if (auto *x = std::get_if<Cell>(&i))
            x->condition = c;
    return itens;
}

QString reguaDoInstrumento(int n, QChar c = u'-') { return QString(n, c); }

// The session's server date as a short date; a failure abandons the print.
Text dataDoServidorNoInstrumento() { return lookupColumn(QStringLiteral("DataDoServidor"), 0); }

// ---- the vehicles: tractor and trailer columns --------------------------------------------------
struct ColunasDosVeiculos {
    int cabeca;                // line of the two heads
    int cabecaCavalo, cabecaCarreta;
    int cavalo, carreta;       // the fields
    int placaDaCarreta;
    int mascaraCavalo, mascaraCarreta;
    bool cabecasReforcadas;    // struck twice; else bold once
};

QList<LayoutItem> veiculosDoInstrumento(const ColunasDosVeiculos &k)
{
    QList<LayoutItem> l;
    const QString cav = QStringLiteral("VEICULO CONTRATO CAMINHAO/CAVALO"), car = QStringLiteral("VEICULO CONTRATADO CARRETA/CARROCERIA");
    if (k.cabecasReforcadas) {
        l << legendaDupla(k.cabeca, k.cabecaCavalo, cav) << legendaDupla(k.cabeca, k.cabecaCarreta, car);
    } else {
        l << cell(k.cabeca, k.cabecaCavalo, lit(cav), Bold) << cell(k.cabeca, k.cabecaCarreta, lit(car), Bold);
    }
    const auto veiculo = [&](const QString &p, int coluna, int placa, int mascara, const char *legendaDaPlaca) {
        const int n = k.cabeca;
        l << cell(n + 1, placa, lit(QLatin1String(legendaDaPlaca)) + doInstrumento(p, "Placa"))
          << cell(n + 2, coluna, "CIDADE      : " + trim(doInstrumento(p, "Cidade")) + " UF: " + doInstrumento(p, "Uf"))
          << cell(n + 3, coluna, "ANO FABRICAO: " + doInstrumento(p, "Ano"))
          << cell(n + 4, coluna, "COR         : " + first(15, doInstrumento(p, "Cor")))
          << cell(n + 5, coluna, "CAPACIDADE  : ")
          << cell(n + 5, mascara, masked(QStringLiteral("######"), num(p + QStringLiteral(".CapacidadeCubica"))))
          << cell(n + 6, coluna, "MARCA       : " + trim(doInstrumento(p, "Marca")) + "-" + trim(doInstrumento(p, "MarcaVeiculo")))
          << cell(n + 7, coluna, "TIPO        : " + trim(doInstrumento(p, "Tipo")) + "-" + trim(doInstrumento(p, "TipoVeiculo")))
          << cell(n + 8, coluna, "CHASSI      : " + first(15, doInstrumento(p, "Chassi")))
          << cell(n + 9, coluna, "CERTIFICADO : " + first(15, doInstrumento(p, "Certificado")))
          << cell(n + 10, coluna, "REGISTRO    : " + first(15, doInstrumento(p, "Registro")));
    };
    veiculo(QStringLiteral("Veiculo"), k.cavalo, k.cavalo, k.mascaraCavalo, "PLACA/CAVALO  ");
    veiculo(QStringLiteral("SegundoVeiculo"), k.carreta, k.placaDaCarreta, k.mascaraCarreta, "PLACA/CARRETA ");
    return l;
}

// ---- the entries with their totals and balance ------------------------------------------------
struct ColunasDosLancamentos {
    int primeiraLinha;
    int codigo, descricao, debito, credito;
    int regua;      // the rule of 23 over the totals
    int saldo;      // "SALDO"
};

const QString MascaraDoInstrumento = QStringLiteral("###,##0.00");

Custom lancamentosDoInstrumento(const ColunasDosLancamentos &k)
{
    return custom(QStringLiteral("lancamentos"), [k](LayoutContext &c) {
        // The cast is unchecked: a layout with this item may be rendered only from a
        // FonteDoContrato, as montaInstrumento does.
        TForm_Cfv &form = static_cast<const FonteDoContrato &>(c.source).form();
        data::ClientDataSet &l = *form.ClientDataSet_Lancamento;
        double debitos = 0, creditos = 0;
        int linha = k.primeiraLinha;
        // A closed data set is treated as having no entries: the rule then lands on the first line
        // and the totals are zero.
        if (l.active()) {
            for (l.first(); !l.eof(); l.next(), ++linha) {
                const QString codigo = l.fieldByName(QStringLiteral("CodigoDoLancamento"))->asString();
                c.job.print(linha, k.codigo, codigo);
                // The description is cut at 30 characters to stay in its field: from column 12 it
                // ends at column 41 at the latest, well before the debit column at 55.
                c.job.print(linha, k.descricao, descricaoDoLancamento(*form.ClientDataSet_Geral, codigo).left(30));
                const data::Field *d = l.fieldByName(QStringLiteral("Debito"));
                const data::Field *r = l.fieldByName(QStringLiteral("Credito"));
                // A null amount leaves its column blank, where a stored zero is still handed to
                // the mask. In the sums below null counts as zero.
                if (!d->isNull())
                    c.job.printNumber(linha, k.debito, MascaraDoInstrumento, d->asFloat());
                if (!r->isNull())
                    c.job.printNumber(linha, k.credito, MascaraDoInstrumento, r->asFloat());
                debitos += d->isNull() ? 0.0 : d->asFloat();
                creditos += r->isNull() ? 0.0 : r->asFloat();
            }
        }
        c.job.print(linha, k.regua, reguaDoInstrumento(23));
        c.job.printNumber(linha + 1, k.debito, MascaraDoInstrumento, debitos);
        c.job.printNumber(linha + 1, k.credito, MascaraDoInstrumento, creditos);
        c.job.print(linha + 2, k.saldo, QStringLiteral("SALDO"));
        // The balance is credits minus debits, under the credit column: credits of 1000 and debits
        // of 300 leave 700, and debits above the credits give a negative balance.
        c.job.printNumber(linha + 2, k.credito, MascaraDoInstrumento, creditos - debitos);
    });
}

// A weight as the manifest block prints it: "####,###" padded on the left to 7.
QString pesoDoInstrumento(double v) { return text::formatFloat(u"####,###", v).rightJustified(7, u' '); }

// Opens a detail data set for the manifest on which `m` currently stands. It has to be called
// again after each move of `m`, since the parameters are copied as strings and do not follow the
// row.
void abreComParametrosDoManifesto(data::ClientDataSet &ds, const data::ClientDataSet &m)
{
    ds.close();
    for (const char *p : {"Filial", "NumeroDaViagem", "Serie", "Manifesto"})
        ds.setParam(QLatin1String(p), m.fieldByName(QLatin1String(p))->asString());
    ds.open();
}

// Walks the entries from the first and leaves the data set at its end. That does no harm to the
// entry block, which also starts with first(), so the two can run in either order.
double somaDosCreditosDoInstrumento(data::ClientDataSet &l)
{
    double s = 0;
    if (l.active())
        for (l.first(); !l.eof(); l.next())
            if (const data::Field *r = l.fieldByName(QStringLiteral("Credito")); !r->isNull())
                s += r->asFloat();
    return s;
}

// Layout 0010's right column: each "VIA" manifest with its origin, destination and weights, the
// totals and the freight per kilogram (left out when there is no weight to divide by).
Custom manifestosDoInstrumento()
{
    return custom(QStringLiteral("manifestos"), [](LayoutContext &c) {
        TForm_Cfv &form = static_cast<const FonteDoContrato &>(c.source).form();
        data::ClientDataSet &vm = *form.ClientDataSet_ViagemManifesto;
        double peso = 0, cubado = 0;
        // The first line under the two heading lines, 39 and 40, of the right column. As in the
        // entry block, `linha` ends one past the last manifest and the totals follow from there.
        int linha = 41;
        if (vm.active()) {
            for (vm.first(); !vm.eof(); vm.next(), ++linha) {
                data::ClientDataSet &od = *form.ClientDataSet_OrigemDestino;
                data::ClientDataSet &ps = *form.ClientDataSet_Pesos;
                abreComParametrosDoManifesto(od, vm);
                abreComParametrosDoManifesto(ps, vm);
                // A manifest without a row in the detail data set still gets its line, with empty
                // texts and zero weights, instead of a read from an empty data set.
                const auto de = [](const data::ClientDataSet &ds, const char *campo) {
                    return ds.isEmpty() ? QString() : ds.fieldByName(QLatin1String(campo))->asString();
                };
                const auto pesoDe = [](const data::ClientDataSet &ds, const char *campo) {
                    return ds.isEmpty() ? 0.0 : ds.fieldByName(QLatin1String(campo))->asFloat();
                };
                c.job.print(linha, 93, u'|' + de(od, "SiglaOrigem"));
                c.job.print(linha, 98, de(od, "SiglaDestino"));
                c.job.print(linha, 102, de(od, "Manifesto"));
                c.job.print(linha, 112, pesoDoInstrumento(pesoDe(ps, "Peso")));
                c.job.print(linha, 123, pesoDoInstrumento(pesoDe(ps, "PesoCubado")));
                peso += pesoDe(ps, "Peso");
                cubado += pesoDe(ps, "PesoCubado");
            }
        }
        c.job.print(linha, 93, QStringLiteral("|                   -----------------"));
        c.job.print(linha + 1, 112, pesoDoInstrumento(peso));
        c.job.print(linha + 1, 123, pesoDoInstrumento(cubado));
        // Guards the division: without manifests or weights both sums are zero and no rate is
        // printed. The divisor is real plus cubed weight: credits of 500 over 1000 and 1500 give
        // 500 / 2500 = 0.20.
        if (peso + cubado != 0.0) {
            const double porQuilo = somaDosCreditosDoInstrumento(*form.ClientDataSet_Lancamento) / (peso + cubado);
            // The text is 4 + 6 + 9 = 19 characters long, so from column 93 it ends at 111, right
            // before the weight total at 112. The padding to 6 keeps that fit; a longer rate would
            // run into the total.
            c.job.print(linha + 1, 93,
                        QStringLiteral("|R$ ") + text::formatFloat(u"##0.00", porQuilo).rightJustified(6, u' ') +
                            QStringLiteral(" FRETE/KG"),
                        Bold);
        }
    });
}

// "0012" passes 48 as both first and last line, because its date and signature lines follow at 50
// and 51. The other layouts give only the first line.
Lines observacoesDoInstrumento(int linha, int coluna, int ultima = 0)
{
    return Lines{.list = QStringLiteral("Observacao"), .item = col(QStringLiteral("Observacao")), .firstLine = linha,
                 .lastLine = ultima, .column = coluna};
}

const QString TituloDoInstrumento = QStringLiteral("INSTRUMENTO DE SUBCONTRATACAO DE TRANSPORTE RODOVIARIO DE BENS");
const QString ModeloDoInstrumento =
    QStringLiteral("MODELO OBRIGATORIO APROVADO PELA PORTARIA NR 371 DE 17/05/1989 DO MINISTERIO DOS TRANSPORTES");
const QString ReciboDoInstrumento =
    QStringLiteral("RECEBI O VALOR CORRESPONDENTE A EFETIVA CONCLUSAO DOS SERVICOS DESCRITO CONFORME SEGUE:");
const QString CabecaDosLancamentosDoInstrumento = QStringLiteral("COD  DESCRICAO                                      DEBITO        CREDITO");
// One blank wider than the heading above, and therefore used with a rule of 74 instead of 73.
const QString CabecaLargaDosLancamentosDoInstrumento = QStringLiteral("COD  DESCRICAO                                      DEBITO         CREDITO");
const QString AvariaDoInstrumento1 = QStringLiteral("OCORRENCIAS DE AVARIAS/MOLHADAS DAS MERCADORIAS CONSEQUENTES DE DEFICIENCIA DO VEICULO OU SEUS "
                                       "ACESSORIOS SAO DE INTEIRA");
const QString AvariaDoInstrumento2 = QStringLiteral("RESPONSABILIDADE  DO  CONTRATADO, BEM COMO RESPONDE SOLIDARIAMENTE PELAS FALTAS  VERIFICADAS  "
                                       "NA  EXECUCAO DO TRANSPORTE");

Text numeroDoContratoNoInstrumento() { return "CONTRATO DE FRETE NR: " + fld(QStringLiteral("Contrato")); }
Text linhaDaViagemNoInstrumento()
{
    return "Filial Origem/Viagem Numero: " + fld(QStringLiteral("FilialViagem")) + "-" + fld(QStringLiteral("NumeroDaViagem")) +
           " - Filial Destino/Manifesto(s): ";
}

// Chosen when a table is built, not when it is printed, so each member has a table of its own.
// What depends on the installation or the branch must be a Cond instead.
enum class MembroDoInstrumento { I0010, I0011, I0012 };

// "0010" and the two members that differ from it by lines.
QList<LayoutItem> itensDoInstrumento(MembroDoInstrumento m)
{
    const bool e10 = m == MembroDoInstrumento::I0010, e12 = m == MembroDoInstrumento::I0012;
    const Cond vrk = named(QStringLiteral("VRK"));
    const Cond filial01 = named(QStringLiteral("Filial01")), filial02 = named(QStringLiteral("Filial02"));
    // 0011 at VRK TRANSPORTES: branch "01" as 0010, "02" the firm's legal name, others none
    const Cond comoDe0010 = m == MembroDoInstrumento::I0011 ? (!vrk || filial01) : Cond();
    const Cond razaoDa02 = vrk && filial02;
    const Cond semContratante = vrk && !filial01 && !filial02;
    const Text razao02 = lookupColumn(QStringLiteral("RazaoSocialDaFilial02"), 0);
    const int colEndereco = e12 ? 19 : 20;

    QList<LayoutItem> l{
        cell(1, 6, sessaoDoInstrumento("RazaoSocial")).when(comoDe0010),
        cell(1, 106, "Impresso em.: " + dataDoServidorNoInstrumento()),
        cell(2, 6, trim(sessaoDoInstrumento("TipoDeEndereco")) + " " + trim(sessaoDoInstrumento("Endereco")) + " " +
                       trim(sessaoDoInstrumento("Numero"))),
        cell(3, 6, sessaoDoInstrumento("Bairro")),
        cell(4, 6, trim(sessaoDoInstrumento("Cidade")) + "-" + sessaoDoInstrumento("Uf")),
        cell(5, 6, sessaoDoInstrumento("Cep")),
        cell(7, 70, TituloDoInstrumento).align(Align::Center),
        cell(8, 70, ModeloDoInstrumento).align(Align::Center),
        cell(9, 6, reguaDoInstrumento(124)),
        cell(10, 31, numeroDoContratoNoInstrumento(), Bold | Expanded),
        cell(11, 6, reguaDoInstrumento(124)),
    };
    if (m == MembroDoInstrumento::I0011) {
        l << cell(1, 6, razao02).when(razaoDa02);
        l << quandoNoInstrumento(comoDe0010, legendaReforcada(12, 6, QStringLiteral("CONTRATANTE   "),
                                                              first(35, fld(QStringLiteral("FilialOrigem.RazaoSocial")))));
        l << quandoNoInstrumento(razaoDa02, legendaReforcada(12, 6, QStringLiteral("CONTRATANTE   "), razao02));
        l << cell(12, 6, "CONTRATANTE   ").when(semContratante);
    } else {
        l << legendaReforcada(12, 6, QStringLiteral("CONTRATANTE   "), first(35, fld(QStringLiteral("FilialOrigem.RazaoSocial"))));
    }
    const QString fo = QStringLiteral("FilialOrigem"), pr = QStringLiteral("Proprietario"), mo = QStringLiteral("Motorista");
    l << QList<LayoutItem>{
        cell(13, colEndereco, enderecoDoInstrumento(fo, true)),
        cell(14, 20, cidadeDoInstrumento(fo, "Fone")),
        cell(15, 20, "CNPJ: " + doInstrumento(fo, "Cnpj")),
        cell(16, 6, reguaDoInstrumento(124)),
    };
    l << legendaReforcada(17, 6, QStringLiteral("CONTRATADO    "), doInstrumento(pr, "Nome"));
    l << QList<LayoutItem>{
        cell(18, colEndereco, enderecoDoInstrumento(pr, true)),
        cell(19, 20, cidadeDoInstrumento(pr, "Telefone")),
        cell(20, 20, "CNPJ/CPF: " + doInstrumento(pr, "CnpjCpf")),
    };
    // The driver block has the same lines in all three members but other columns. In "0011" and
    // "0012" the captions of CNH and CPF are padded to 14 characters, so from column 6 their
    // values start at column 20, under the name and address; "0010" keeps short captions and puts
    // the second field at column 26.
    if (e10) {
        l << legendaReforcada(21, 6, QStringLiteral("MOTORISTA    "), doInstrumento(mo, "Nome"));
        l << QList<LayoutItem>{
            cell(22, colEndereco, enderecoDoInstrumento(mo, true)),
            cell(23, 20, cidadeDoInstrumento(mo, nullptr)),
            cell(24, 6, "CNH : " + doInstrumento(mo, "Cnh")),
            cell(24, 26, "R.G.: " + doInstrumento(mo, "Rg")),
            cell(25, 6, "CPF : " + doInstrumento(mo, "CnpjCpf")),
            cell(25, 26, "FONE: " + doInstrumento(mo, "Telefone")),
        };
    } else {
        l << legendaReforcada(21, 6, QStringLiteral("MOTORISTA     "), doInstrumento(mo, "Nome"));
        l << QList<LayoutItem>{
            cell(22, colEndereco, enderecoDoInstrumento(mo, true)),
            cell(23, 20, cidadeDoInstrumento(mo, nullptr)),
            cell(24, 6, "CNH           " + doInstrumento(mo, "Cnh")),
            cell(24, 54, "R.G.: " + doInstrumento(mo, "Rg")),
            cell(25, 6, "CPF           " + doInstrumento(mo, "CnpjCpf")),
            cell(25, 54, "FONE: " + doInstrumento(mo, "Telefone")),
        };
    }
    if (e10)
        l << veiculosDoInstrumento({26, 6, 50, 20, 88, 88, 34, 103, true});
    else
        l << veiculosDoInstrumento({26, 20, 88, 20, 88, 88, 34, 103, false});
    l << cell(37, 6, reguaDoInstrumento(124)) << cell(38, 6, "PRECO DO SERVICO E QUITACAO", Bold);
    if (e10) {
        l << QList<LayoutItem>{
            cell(38, 93, "|SERVICOS CONTRATADOS", Bold),
            cell(39, 6, ReciboDoInstrumento + QStringLiteral("|ORI DES MANIFESTO  P.REAL   P.CUBADO")),
            cell(40, 6, emColunasDoInstrumento(6, {{93, "|--- --- ---------"}, {113, "------"}, {122, "--------"}})),
            cell(41, 6, CabecaDosLancamentosDoInstrumento),
            cell(42, 6, reguaDoInstrumento(73)),
        };
    } else {
        l << cell(39, 6, ReciboDoInstrumento) << cell(41, 6, CabecaLargaDosLancamentosDoInstrumento) << cell(42, 6, reguaDoInstrumento(74));
    }
    l << lancamentosDoInstrumento({43, 6, 12, 55, 70, 57, 43});
    if (e10)
        l << manifestosDoInstrumento();

    const QString data = emColunasDoInstrumento(6, {{6, "DATA: _____/_____/_____"}, {34, "___________________________"},
                                                    {67, "___________________________"}, {99, "___________________________"}});
    const QString assinaturas = emColunasDoInstrumento(6, {{39, "ASS. RESPONSAVEL"}, {69, "ASS. DO TCA OU PREPOSTO"}, {105, "ASS. RECEBEDOR"}});
    if (e12) {
        l << cell(48, 6, "OBSERVACOES", Bold) << observacoesDoInstrumento(48, 12, 48);
        l << cell(50, 6, data) << cell(51, 6, assinaturas);
        // The conditions are fetched inside the custom item, so each print reads the
        // installation's texts anew; fetched here directly they would be frozen in the static
        // table.
        l << custom(QStringLiteral("condicoes"), [](LayoutContext &c) {
            int linha = 53;
            for (const QString &t : condicoesDoInstrumento0012())
                c.job.print(linha++, 6, t);
        });
        return l;
    }
    l << cell(50, 6, "OBSERVACOES", Bold) << observacoesDoInstrumento(51, 6);
    l << cell(55, 6, data);
    if (m == MembroDoInstrumento::I0011) {
        l << cell(56, 6, assinaturas).when(!vrk);
        l << cell(56, 6, emColunasDoInstrumento(6, {{39, "ASS. MOTORISTA"}, {69, "ASS. DEPTO AUTOMAÇÃO"}, {100, "ASS. DEPTO EXPEDIÇÃO"}}))
                 .when(vrk);
    } else {
        l << cell(56, 6, assinaturas);
    }
    l << cell(59, 6, AvariaDoInstrumento1) << cell(60, 6, AvariaDoInstrumento2) << cell(61, 6, reguaDoInstrumento(124));
    if (e10) {
        l << cell(62, 6, linhaDaViagemNoInstrumento(), Bold);
        l << Lines{.list = QStringLiteral("ViagemManifesto"),
                   .item = col(QStringLiteral("FilialDestino")) + "-" + col(QStringLiteral("Manifesto")),
                   .firstLine = 62, .column = 83, .style = Bold};
    } else {
        const QString r = QStringLiteral("RelacaoDoContrato");
        // Only "0011" gets here. The three values are the branch, series and number of the
        // delivery list, in the order of the columns in RelacaoDoContratoNoInstrumento; reordering
        // that select would change this line.
        l << cell(62, 6, "Filial Origem/Viagem Numero: " + lookupColumn(r, 0) + "-" + lookupColumn(r, 1) + "-" + lookupColumn(r, 2),
                  Bold);
    }
    return l;
}

QList<LayoutItem> itensDoInstrumento0003()
{
    const QString fo = QStringLiteral("FilialOrigem"), pr = QStringLiteral("Proprietario"), mo = QStringLiteral("Motorista");
    QList<LayoutItem> l{
        cell(1, 65, TituloDoInstrumento).align(Align::Center),
        cell(1, 106, "Impresso em.: " + dataDoServidorNoInstrumento()),
        cell(2, 65, ModeloDoInstrumento).align(Align::Center),
    };
    // Rules across the full width of 129 columns, separating the blocks. When a block moves, its
    // rule has to be moved here as well.
    for (int linha : {3, 5, 10, 17, 30, 56})
        l << cell(linha, 1, reguaDoInstrumento(129));
    l << cell(4, 26, numeroDoContratoNoInstrumento(), Bold | Expanded);
    l << legendaReforcada(6, 1, QStringLiteral("CONTRATANTE  "), first(35, fld(QStringLiteral("FilialOrigem.RazaoSocial"))));
    l << cell(7, 15, enderecoDoInstrumento(fo, true)) << cell(8, 15, cidadeDoInstrumento(fo, "Fone"))
      << cell(9, 15, "CNPJ: " + doInstrumento(fo, "Cnpj"));
    l << legendaReforcada(12, 1, QStringLiteral("CONTRATADO   "), doInstrumento(pr, "Nome"));
    l << cell(13, 15, enderecoDoInstrumento(pr, true)) << cell(14, 15, cidadeDoInstrumento(pr, "Telefone"))
      << cell(15, 15, "CNPJ/CPF: " + doInstrumento(pr, "CnpjCpf"));
    l << legendaReforcada(12, 70, QStringLiteral("MOTORISTA    "), doInstrumento(mo, "Nome"));
    l << QList<LayoutItem>{
        cell(13, 83, enderecoDoInstrumento(mo, true)),
        cell(14, 83, cidadeDoInstrumento(mo, nullptr)),
        cell(15, 83, "CNH : " + doInstrumento(mo, "Cnh")),
        cell(15, 103, "R.G.: " + doInstrumento(mo, "Rg")),
        cell(16, 83, "CPF : " + doInstrumento(mo, "CnpjCpf")),
        cell(16, 103, "FONE: " + doInstrumento(mo, "Telefone")),
    };
    l << veiculosDoInstrumento({19, 15, 83, 15, 83, 70, 29, 98, true});
    l << legendaDupla(32, 1, QStringLiteral("PRECO DO SERVICO"));
    l << cell(32, 38, "RECEBI O VALOR CORRESPONDENTE A EFETIVA CONCLUSAO DOS SERVICOS ACIMA DESCRITO CONFORME SEGUE");
    l << cell(34, 2, CabecaDosLancamentosDoInstrumento) << cell(35, 2, reguaDoInstrumento(73));
    l << lancamentosDoInstrumento({36, 2, 7, 50, 65, 52, 52});
    l << cell(44, 1, "OBSERVACOES") << observacoesDoInstrumento(45, 1);
    l << cell(50, 1, "DATA: _____/_____/_____") << cell(50, 49, reguaDoInstrumento(40, u'_'));
    l << cell(51, 51, "ASSINATURA DO CONTRATADO OU PREPOSTO");
    l << cell(54, 1, AvariaDoInstrumento1) << cell(55, 1, AvariaDoInstrumento2);
    l << cell(57, 1, linhaDaViagemNoInstrumento(), Bold);
    l << Lines{.list = QStringLiteral("ViagemManifesto"),
               .item = col(QStringLiteral("FilialDestino")) + "-" + col(QStringLiteral("Manifesto")),
               .firstLine = 57, .column = 73, .style = Bold};
    return l;
}

// The page set-up common to all four. The 129 columns match the widest content: a rule of 124 from
// column 6 ends at column 129, as does a rule of 129 from column 1. The title is a Text, so the
// contract's number is filled in at rendering.
LayoutPage paginaDoInstrumento(int linhas, print::PrinterModel impressora)
{
    LayoutPage p;
    p.lines = linhas;
    p.columns = 129;
    p.pitch = print::Pitch::S17cpp;
    p.lpi = print::LinesPerInch::Seis;
    p.printer = impressora;
    p.zoom = -1;
    p.alwaysPreview = true;
    p.title = "CFV NR: " + fld(QStringLiteral("Contrato"));
    return p;
}

// A remote call on the licence connection at each use; errors are not caught here. A reply that
// does not convert to a date gives an empty string, since QDate formats an invalid date as empty.
QString dataDoServidorDoInstrumento()
{
    remote::ConnectionBroker *licenca = shell::dmConexao().ConnectionBroker_Licenca;
    return licenca->appServer().call(QStringLiteral("DataDoServidor")).toDate().toString(QStringLiteral("dd/MM/yyyy"));
}

const TextLayout *tabelaDoInstrumento(const QString &codigo)
{
    if (codigo == QLatin1String("0010"))
        return &instrumento0010();
    if (codigo == QLatin1String("0011"))
        return &instrumento0011();
    if (codigo == QLatin1String("0012"))
        return &instrumento0012();
    if (codigo == QLatin1String("0003"))
        return &instrumento0003();
    // Not an error at this level; montaInstrumento turns the null pointer into its exception.
    return nullptr;
}

} // namespace

// Built on the first call and kept until the program ends, so the reference stays valid for
// callers. As the same table serves each later print, nothing taken from a contract or the
// configuration may be put into it; the same holds for the three functions below.
const TextLayout &instrumento0010()
{
    static const TextLayout l{paginaDoInstrumento(66, print::PrinterModel::Epson), itensDoInstrumento(MembroDoInstrumento::I0010)};
    return l;
}

const TextLayout &instrumento0011()
{
    static const TextLayout l{paginaDoInstrumento(66, print::PrinterModel::Grafico), itensDoInstrumento(MembroDoInstrumento::I0011)};
    return l;
}

const TextLayout &instrumento0012()
{
    static const TextLayout l{paginaDoInstrumento(68, print::PrinterModel::HP), itensDoInstrumento(MembroDoInstrumento::I0012)};
    return l;
}

const TextLayout &instrumento0003()
{
    static const TextLayout l{paginaDoInstrumento(66, print::PrinterModel::Epson), itensDoInstrumento0003()};
    return l;
}

QStringList condicoesDoInstrumento0012()
{
    static const char *const padrao[] = {
        "1-O PRESENTE CONTRATO E FIRMADO PELAS PARTES IDENTIFICADAS NOS TERMOS DA LEGISLACAO PERTINENTE (LEI 7.092/83, DECRETO No",
        "  89.874/84 E PORTARIA NR 371/89 DO MINISTERIO DOS TRANSPORTES) E SE REGE PELAS CONDICOES DESTE INSTRUMENTO, QUE O",
        "  CONTRATADO DECLARA CONHECER E ACEITAR.",
        "2-O CONTRATADO OBRIGA-SE A TRANSPORTAR OS BENS QUE LHE FOREM ENTREGUES PELO CONTRATANTE ATE O DESTINO INDICADO NOS",
        "  DOCUMENTOS DE TRANSPORTE, RESPONDENDO POR SUA GUARDA E CONSERVACAO DESDE O CARREGAMENTO ATE A ENTREGA.",
        "3-O PRECO DO SERVICO E O CONSTANTE DESTE INSTRUMENTO, PAGO NA FORMA NELE INDICADA, DEDUZIDOS OS ADIANTAMENTOS E OS",
        "  IMPOSTOS E CONTRIBUICOES RETIDOS NA FORMA DA LEI.",
        "4-CORREM POR CONTA DO CONTRATADO AS DESPESAS COM COMBUSTIVEL, MANUTENCAO E CONSERVACAO DO VEICULO DURANTE O TRANSPORTE.",
        "5-O CARREGAMENTO E O DESCARREGAMENTO TERAO O PRAZO MAXIMO DE 5 (CINCO) HORAS CADA UM, SALVO OUTRO PRAZO AJUSTADO ENTRE",
        "  AS PARTES.",
        "6-AS AVARIAS, FALTAS OU EXTRAVIOS DOS BENS VERIFICADOS NA ENTREGA SAO DE RESPONSABILIDADE DO CONTRATADO, QUE AUTORIZA O",
        "  DESCONTO DE SEU VALOR NO PAGAMENTO DO FRETE.",
        "7-O CONTRATADO NAO PODERA SUBCONTRATAR O TRANSPORTE SEM A AUTORIZACAO EXPRESSA DO CONTRATANTE.",
        "8-O PRESENTE CONTRATO NAO GERA VINCULO EMPREGATICIO ENTRE AS PARTES.",
        "9-FICA ELEITO O FORO DA COMARCA DE ORIGEM OU DE DESTINO DA CARGA PARA DIRIMIR AS QUESTOES DESTE CONTRATO.",
    };
    QStringList l;
    int n = 1;
    for (const char *p : padrao) {
        // The key is the number of the printed line, from 1 to 15, not of the clause: key 4
        // replaces the first line of clause 2. An empty installation text keeps the standard line,
        // so a line cannot be blanked this way. Adding a line in the middle renumbers the keys of
        // those after it.
        const QString proprio = textoDoContratoNaInstalacao(QStringLiteral("Condicoes0012"), QString::number(n++));
        l << (proprio.isEmpty() ? QString::fromUtf8(p) : proprio);
    }
    return l;
}

// An installation text under "02" takes precedence; without one the configured firm name is used,
// so the line is blank only when both are empty.
QString razaoSocialDaFilial02(const shell::TConfig &config)
{
    const QString nome = textoDoContratoNaInstalacao(VrkDoInstrumento, QStringLiteral("02"));
    return nome.isEmpty() ? config.RazaoSocial.trimmed() : nome;
}

// Predicates and look-ups are registered before rendering, because the tables refer to them by
// these exact names. The code is checked first, so an unknown one throws before any data is read.
print::TextJob montaInstrumento(const QString &codigo, TForm_Cfv &form, const shell::TConfig &config, bool ComAcento)
{
    const TextLayout *tabela = tabelaDoInstrumento(codigo);
    if (!tabela)
        throw std::invalid_argument("not a subcontracting instrument: " + codigo.toStdString());
    FonteDoContrato fonte(form, config);
    // The functions below keep plain pointers to the configuration and, further down, to the form;
    // both must outlive their use by `fonte`.
    const shell::TConfig *k = &config;
    fonte.addPredicate(QStringLiteral("VRK"), [k] { return k->NomeFantasia.trimmed() == VrkDoInstrumento; });
    fonte.addPredicate(QStringLiteral("Filial01"), [k] { return k->Filial.trimmed() == QLatin1String("01"); });
    fonte.addPredicate(QStringLiteral("Filial02"), [k] { return k->Filial.trimmed() == QLatin1String("02"); });
    fonte.addLookup(QStringLiteral("RazaoSocialDaFilial02"), [k] { return QStringList{razaoSocialDaFilial02(*k)}; });
    // each look-up runs once per print
    fonte.addLookup(QStringLiteral("DataDoServidor"), [lida = std::make_shared<QStringList>()] {
        if (lida->isEmpty())
            *lida = QStringList{dataDoServidorDoInstrumento()};
        return *lida;
    });
    TForm_Cfv *f = &form;
    // An optional is needed here because an empty list is a valid answer: a contract without a
    // delivery list is then looked up once, not at each of the three columns.
    fonte.addLookup(QStringLiteral("RelacaoDoContrato"), [f, lida = std::make_shared<std::optional<QStringList>>()] {
        if (*lida)
            return **lida;
        data::ClientDataSet &g = *f->ClientDataSet_Geral;
        data::ClientDataSet &c = *f->ClientDataSet_Contrato;
        // ClientDataSet_Geral is shared with the entry descriptions, so it is closed and given its
        // own command before each use. The result is kept as strings, independent of what the data
        // set is used for next.
        g.close();
        g.setCommandText(QLatin1String(RelacaoDoContratoNoInstrumento));
        g.setParam(QStringLiteral("FilialContrato"), c.fieldByName(QStringLiteral("Filial"))->asString());
        g.setParam(QStringLiteral("ControleContrato"), c.fieldByName(QStringLiteral("Controle"))->asString());
        g.open();
        *lida = g.isEmpty() ? QStringList() : QStringList{g.field(0)->asString(), g.field(1)->asString(), g.field(2)->asString()};
        return **lida;
    });
    print::TextJob job = renderLayout(*tabela, fonte, true);
    print::TextSettings &s = job.settings();
    s.accents = ComAcento ? print::Accents::Transliterate : print::Accents::WithoutAccents;
    // Only the look of the preview depends on this; the two codes are also the ones laid out for
    // the Epson model.
    const bool bordaDePapel = codigo == QLatin1String("0010") || codigo == QLatin1String("0003");
    s.preview.look = bordaDePapel ? print::PageLook::Ruled : print::PageLook::Plain;
    return job;
}

// The entry block of "0003" with its heading and rule, movable as a whole: a `cabeca` of 34 gives
// the heading on 34, the rule on 35 and the entries from 36, just as in "0003" itself. Like the
// inner block it needs a FonteDoContrato as source.
Custom lancamentosDoInstrumento0003(int cabeca)
{
    const Custom lancamentos = lancamentosDoInstrumento({cabeca + 2, 2, 7, 50, 65, 52, 52});
    return custom(QStringLiteral("lancamentos0003"), [cabeca, lancamentos](LayoutContext &c) {
        c.job.print(cabeca, 2, CabecaDosLancamentosDoInstrumento);
        c.job.print(cabeca + 1, 2, reguaDoInstrumento(73));
        lancamentos.run(c);
    });
}

// Gives other units the same date text; it is not cached, so each call goes to the server.
QString dataDoServidorDoContrato() { return dataDoServidorDoInstrumento(); }

void registraInstrumentosDeSubcontratacao()
{
    for (const char *codigo : {"0010", "0011", "0012", "0003"}) {
        const QString c = QLatin1String(codigo);
        // The code is captured by value, since the loop variable is gone when the layout runs. The
        // second-copy flag is left unnamed because these layouts print the same either way. What
        // close() returns becomes the answer whether the contract was printed.
        defineLayoutDeContrato(c, [c](TForm_Cfv &form, bool ComAcento, bool) {
            print::TextJob job = montaInstrumento(c, form, shell::Config(), ComAcento);
            return job.close();
        });
    }
}

} // namespace cv::contracts::printouts
