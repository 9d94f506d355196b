/*
 * Writes the accounting export, one fixed-width text file of customers and one of transport bills,
 * and prints two reports from the same screen. The first and second screens share this code; the
 * layout value chosen in the constructor decides the branch, the record format and the file
 * contents. An export selects the bills first, then writes the customers, then loads invoices and
 * observations into hashes and writes each bill with its extra invoices. The reports run their own
 * queries, copy the rows into plain structures and give them to page-building functions that know
 * nothing of the screen. Amounts are scaled by a percentage factor on their way out, so records
 * and reports have to receive the same factor to agree.
 */
#include "exports/prosoft/ProSoft.h"

#include "exports/Consultas.h"
#include "exports/Instalacao.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/TextJob.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/text/DateFormat.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "registers/Comum.h"
#include "shell/Config.h"
#include "shell/Conexao.h"
#include "shell/DadoDaInstalacao.h"
#include "shell/Formatacao.h"
#include "shell/Validacao.h"
#include "exports/ResumoPorCfop.h"

#include <QDoubleSpinBox>
#include <QHash>
#include <QLineEdit>
#include <QPushButton>

namespace cv::exports::prosoft {

namespace {

using frame::ExecucaoDaExportacao;

// The spacing is tied to the columns the report prints at: a ten-position amount from column 47
// ends at column 56, the last letter of VALOR CONTABIL, and the same holds for the amounts at 65,
// 95 and 108. Moving a title means moving its number too.
constexpr auto TitulosDoIcms = "DATA DE EMISSAO  CONHECIMENTO  OPERACAO   VALOR CONTABIL   BASE DE CALCULO   ALIQUOTA %    VALOR DO ICMS       OUTROS   SITUACAO ";
// Fourteen characters, the width quantia gives, so either one can fill an amount field without
// shifting what follows.
const QString Zero = QStringLiteral("00000000000.00");
const QString Mascara = QStringLiteral("###,##0.00");

// Cuts first and pads afterwards, so a long value cannot push the next field and a short one still
// fills its place. The record builders depend on this for their positions.
QString texto(const QString &v, int n) { return shell::EspacosADireita(v.left(n), n); }
QString documento(const QString &d) { return texto(shell::TiraMascaraDocumento(d), 14); }
// The factor is a percentage: 1234.50 at factor 50 becomes 617.25 and is written "00000000617.25".
// The decimal mark is fixed to a point here, whatever the reports show.
QString quantia(double v, double fator) { return text::formatFloat(u"00000000000.00", v * fator / 100.0, text::kPoint).left(14); }
// Gives ddMMyy by lifting the pieces out of the long form: 05/03/2024 becomes "050324". It needs a
// valid date, since an invalid one formats to an empty string and leaves no characters for the
// field.
QString data6(const QDateTime &d)
{
    const QString t = d.date().toString(QStringLiteral("dd/MM/yyyy"));
    return t.mid(0, 2) + t.mid(3, 2) + t.mid(8, 2);
}
QString numeroDaNota(const QString &n)
{
    // the field holds six digits: a longer number keeps its last six, so the line keeps its width
    return shell::IncrementaComZeros(n.trimmed(), 0, 6).right(6);
}
// The first layout keeps one letter of the series and the second keeps three, both in a field of
// three: "UNI" is written as "U" and two blanks in the first, and as "UNI" in the second.
QString serie(const ConhecimentoProSoft &b, LayoutProSoft layout)
{
    return layout == LayoutProSoft::Primeiro ? texto(b.serie.left(1), 3) : texto(b.serie, 3);
}
// The 25 characters shared by the bill line and its extra invoice lines: mark 3, series 3, number
// 6, zeros 7, date 6. The number drops its first two characters, so "00123456" gives "123456"; it
// takes eight characters to fill the field.
QString inicioDaLinha(const char *marca, const ConhecimentoProSoft &b, LayoutProSoft layout)
{
    return QLatin1String(marca) + serie(b, layout) + b.conhecimento.mid(2, 6) + QStringLiteral("0000000") + data6(b.emissao);
}
// The 36-character invoice block: number 6, series 3, the fixed "NFNF " 5, date 6, two blanks and
// value 14. A null invoice gives zeros and blanks of the same width, so a bill without invoices
// keeps its positions. The date is the bill's issue date, not one of the invoice.
QString nota(const ConhecimentoProSoft &b, const NotaProSoft *n, double fator)
{
    return (n ? numeroDaNota(n->notaFiscal) : QStringLiteral("000000")) + texto(n ? n->serie : QString(), 3) + QStringLiteral("NFNF ") +
           data6(b.emissao) + QStringLiteral("  ") + (n ? quantia(n->valor, fator) : Zero);
}

void cabecalhoDaPagina(print::TextJob &job, const CabecalhoProSoft &c, int pagina, bool icms)
{
    job.print(1, 1, c.dataHora);
    job.printCentered(1, 67, (icms ? QStringLiteral("RELATORIO DE ICMS DA FILIAL ") : QStringLiteral("RELACAO DE FRETE POR CIDADE ")) + c.filial +
                                 u'-' + c.sigla.trimmed());
    job.printRight(1, 130, QStringLiteral("Pagina: ") + QString::number(pagina), print::RightEdge::EndsAt);
    job.print(3, 1, c.razaoSocial);
    if (icms)
        job.print(3, 50, QStringLiteral("ORDEM DE IMPRESSAO CONHECIMENTO"));
    job.print(4, 1, c.tipoDeEndereco + u' ' + c.endereco + QStringLiteral(", ") + c.numero);
    job.print(5, 1, c.bairro + QStringLiteral(" - ") + c.cidade + QStringLiteral(" - ") + c.uf + QStringLiteral(" - ") + c.cep);
    job.print(6, 1, c.cnpjEmpresa);
    job.printCentered(7, 67, QStringLiteral("PERIODO DE: ") + c.inicio.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" A ") +
                                 c.fim.toString(QStringLiteral("dd/MM/yyyy")));
    job.print(8, 1, QString(129, u'-'));
    if (icms) {
        job.print(9, 1, QString::fromLatin1(TitulosDoIcms));
    } else {
        // Built by offsets counted from zero, while the job counts columns from one: offsets 74
        // and 115 are the columns 75 and 116 where the city rows print state and freight. Each
        // replacement has the length of what it replaces, so the line stays at 130.
        QString t(130, u' ');
        t.replace(0, 16, QStringLiteral("CIDADE DE COLETA"));
        t.replace(74, 2, QStringLiteral("UF"));
        t.replace(115, 15, QStringLiteral("VALOR DO FRETE "));
        job.print(9, 1, t);
    }
    job.print(10, 1, QString(129, u'-'));
}

// The edit names given here are the keys by which the constructor and gera find the paths again,
// so they have to change together. The branch selector exists on the first screen alone; the
// second takes its branches from filialDosConhecimentos and filialDaSessaoOuEscolhida.
frame::DeclaracaoDaExportacao declaracaoProSoft(LayoutProSoft layout, const QDate &hoje)
{
    const bool primeiro = layout == LayoutProSoft::Primeiro;
    frame::DeclaracaoDaExportacao d;
    d.nome = primeiro ? QStringLiteral("Form_ContabilProSoft") : QStringLiteral("Form_ContabilProSoft2");
    d.legenda = primeiro ? QStringLiteral("Integração Contabilidade ProSoft") : QStringLiteral("Integração Contabilidade ProSoft 2");
    d.comFilial = primeiro;
    d.filialSelecionada = false;
    // The order matters: the constructor connects the first button to the ICMS report and the
    // second to the freight by city.
    d.relatorios = {QString::fromUtf8("Relatório de ICMS Arquivo"), QStringLiteral("Relatorio para a Contabilidade")};
    const bool kdw = instalacao::arquivosContabeisEm042(shell::Config().NomeFantasia);
    frame::ArquivoDaTela cliente;
    cliente.edit = "Edit_Cliente";
    cliente.botao = "SpeedButton_ArqHum";
    cliente.rotulo = QStringLiteral("Clientes");
    cliente.padrao = kdw ? QStringLiteral("C:\\Carrovelox\\CLIENTE.042") : QStringLiteral("C:\\Carrovelox\\CLIENTE.TXT");
    frame::ArquivoDaTela saidas;
    saidas.edit = "Edit_Saidas";
    saidas.botao = "SpeedButtonArqDois";
    saidas.rotulo = QStringLiteral("Conhecimentos");
    saidas.padrao = kdw ? QStringLiteral("C:\\Carrovelox\\SAIDA.042") : QStringLiteral("C:\\Carrovelox\\SAIDA.TXT");
    d.arquivos = {cliente, saidas};
    d.hoje = hoje;
    return d;
}


data::Param textoProSoft(const char *n, const QString &v) { return data::Param{QLatin1String(n), v, data::FieldType::String}; }

}  // namespace

// Builds the customer record of the first layout, 222 characters in all. The fixed texts between
// the fields are part of the positions, and the state registration is written twice in a row.
QString linhaDoCliente(const ClienteProSoft &c)
{
    // The three pieces are joined before the padding, so after a short street the number follows
    // at once instead of standing in a column of its own.
    const QString endereco = c.tipoDeEndereco.trimmed().left(5) + u' ' + c.endereco.left(20) + u' ' + c.numero.left(5);
    QString l = documento(c.cnpj) + texto(c.razaoSocial, 38) + texto(endereco, 30) + u' ' + texto(c.bairro, 15) + texto(c.cep, 8) +
                texto(c.cidade, 15) + texto(c.uf, 2) + texto(c.contato, 15) + texto(c.inscricao, 14) + texto(c.inscricao, 14) +
                QStringLiteral("07.00") + QString(3, u' ') + QStringLiteral("999999") + QString(6, u' ') + QStringLiteral("0000000000") +
                QString(2, u' ');
    // Tells a company from a person by the mask: in "12.345.678/0001-90" the character at index 10
    // is the slash and gives 0, while in "123.456.789-01" it is a digit and gives 1. It therefore
    // has to read the document as stored, not the stripped form used at the start of the record.
    l += c.cnpj.mid(10, 1) == QLatin1String("/") ? u'0' : u'1';
    l += QStringLiteral("S") + QString(9, u' ') + QStringLiteral("N0105") + QStringLiteral("0101") + QString(4, u' ');
    return l;
}

// Builds the "TRC" customer record of the second layout, 603 characters. Here the person flag
// comes from the count of digits: 11 give 1, 14 give 0. An invalid registration date formats to
// nothing and is padded to eight blanks.
QString linhaDoClienteTrc(const ClienteProSoft &c, const QString &email, const QString &site)
{
    const QString digitos = shell::TiraMascaraDocumento(c.cnpj);
    const QString cep = shell::ApenasDigitos(c.cep);
    QString l = QStringLiteral("TRC") + QString(7, u' ') + (digitos.size() < 12 ? u'1' : u'0') + texto(digitos, 14) + texto(c.razaoSocial, 60) +
                texto(c.fantasia, 20) + texto(c.tipoDeEndereco, 10) + texto(c.endereco, 60) + texto(c.numero, 10) + QString(20, u' ');
    // The postal code always takes nine characters: "12345678" becomes "12345-678", and missing
    // digits are left blank on their own side of the hyphen.
    l += cep.mid(0, 5).leftJustified(5, u' ') + u'-' + cep.mid(5, 3).leftJustified(3, u' ');
    l += texto(c.bairro, 30) + texto(c.cidade, 30) + texto(c.uf, 2) + texto(c.cadastro.toString(QStringLiteral("yyyyMMdd")), 8) +
         QString(30, u' ') + texto(email, 50) + texto(site, 60) + texto(c.inscricao, 20) + texto(c.inscricao, 20) + QString(43, u' ') +
         QStringLiteral("0105818800") + QString(86, u' ');
    return l;
}

// Builds the main line of a bill. The two layouts fill some columns differently but both place the
// invoice block after exactly 532 characters, the offset linhaDaNota counts on. A field added or
// widened before that block in either branch has to be matched there.
QString linhaDoConhecimento(const ConhecimentoProSoft &b, const NotaProSoft *primeira, const QString &observacao, double fator,
                            LayoutProSoft layout)
{
    if (layout == LayoutProSoft::Segundo) {
        const bool comIcms = b.freteIcms != 0;
        const QString frete = quantia(b.freteTotal, fator);
        const QString icms = comIcms ? quantia(b.freteIcms, fator) : Zero;
        QString l = inicioDaLinha("CTR", b, layout) + QStringLiteral("00000") + texto(b.cfop, 3);
        // Seven amounts of 14. The last one holds the freight when the bill has no ICMS and zero
        // when it has: freight 200 with ICMS 24 ends in zero, and freight 200 without ICMS ends in
        // 200.
        l += frete + quantia(b.valorDaNota, fator) + quantia(b.base, fator) + icms + quantia(b.freteIcms, fator) + Zero + (comIcms ? Zero : frete);
        l += Zero.repeated(4);
        l += text::formatFloat(u"00.00", b.aliquota, text::kPoint).left(5) + QStringLiteral("00") + QStringLiteral("000") + Zero;
        l += Zero.repeated(3);
        l += documento(b.cnpjDestinatario) + QStringLiteral("00000") + texto(b.ufDes, 2) + QString(10, u' ') + QString(110, u' ');
        l += u'Z' + documento(b.cnpjRemetente) + texto(b.inscricaoRem, 18) + texto(b.ufRem, 2) + texto(b.razaoRemetente, 34);
        l += documento(b.cnpjDestinatario) + texto(b.inscricaoDes, 18) + texto(b.ufDes, 2) + texto(b.razaoDestinatario, 34);
        const QString cifFob = b.cifFob.trimmed();
        // "CON" counts together with "CIF" as 1; any other text, an empty one included, gives 2.
        l += cifFob == QLatin1String("CIF") || cifFob == QLatin1String("CON") ? u'1' : u'2';
        // The amount after the block is the first invoice's value again, or zero without an
        // invoice. The first layout puts the bill's freight in this position.
        l += nota(b, primeira, fator) + u'0' + (primeira ? quantia(primeira->valor, fator) : Zero) + QString(150, u' ');
        l += texto(b.classeCfop, 1) + texto(b.cfop, 3) + QString(146, u' ') + QStringLiteral("22") + QStringLiteral("0000003360") +
             QString(159, u' ');
        return l;
    }
    const bool comIcms = b.freteIcms != 0;
    const bool cancelado = b.situacao.trimmed() == QLatin1String("CANCELADO");
    const QString frete = quantia(b.freteTotal, fator);
    QString l = inicioDaLinha("CTR", b, layout) + QStringLiteral("00000") + QString(3, u' ');
    // With freight 200 and ICMS 24 the seven amounts are 200, 200, 200, 24, 0, 0, 0. Without ICMS
    // they are 200, 200, 0, 0, 0, 200, 0: the freight moves from the base column to the untaxed
    // one.
    l += frete + frete + (comIcms ? frete : Zero) + (comIcms ? quantia(b.freteIcms, fator) : Zero) + Zero + (comIcms ? Zero : frete) + Zero;
    l += Zero.repeated(4);
    l += text::formatFloat(u"00.00", b.aliquota, text::kPoint).left(5) + QStringLiteral("00");
    l += cancelado ? QStringLiteral("***") : QStringLiteral("000");
    // The freight appears here again just for a bill that is neither cancelled nor taxed. A
    // cancelled one is marked by the asterisks before it and gets zero in this column.
    l += cancelado || comIcms ? Zero : frete;
    l += Zero.repeated(3);
    l += documento(b.cnpjDestinatario) + QStringLiteral("00000") + texto(b.ufDes, 2) + QString(10, u' ');
    // The observation is cut at 100 characters but the field is 110 wide, so its last ten
    // positions stay blank.
    l += shell::EspacosADireita(observacao.left(100), 110);
    l += u'Z' + documento(b.cnpjRemetente) + texto(b.inscricaoRem, 18) + texto(b.ufRem, 2) + texto(b.razaoRemetente, 34);
    l += documento(b.cnpjDestinatario) + texto(b.inscricaoDes, 18) + texto(b.ufDes, 2) + texto(b.razaoDestinatario, 34);
    const QString cifFob = b.cifFob.trimmed();
    l += cifFob == QLatin1String("CIF") || cifFob == QLatin1String("CON") ? u'1' : u'2';
    l += nota(b, primeira, fator) + u'0' + frete + QString(150, u' ') + texto(b.classeCfop, 1) + texto(b.cfop, 3);
    return l;
}

// An extra line for each invoice after the first. The 25 starting characters plus 507 blanks make
// 532, which puts the block under the one of the bill's main line in both layouts.
QString linhaDaNota(const ConhecimentoProSoft &b, const NotaProSoft &n, double fator, LayoutProSoft layout)
{
    return inicioDaLinha("*CT", b, layout) + QString(507, u' ') + nota(b, &n, fator);
}

// Prints the bills, the totals, the summary by operation code and rate, and the totals once more.
// The outer loop makes one page per turn: it goes back for a new page while bills remain, then
// while summary rows remain, and returns from inside. The result holds the four sums in centavos
// in column order: freight, base, ICMS, untaxed freight.
std::array<qint64, 4> imprimeIcmsDoArquivo(print::TextJob &job, const CabecalhoProSoft &c, const QList<ConhecimentoProSoft> &bills,
                                           const QList<std::tuple<QString, QString, double>> &pares, double fator)
{
    ResumoPorCfop resumo;
    for (const auto &[classe, cfop, aliquota] : pares)
        resumo.acrescenta(classe, cfop, aliquota);
    Somas total;
    const auto f = [fator](double v) { return v * fator / 100.0; };
    // Reads the running sums when called, not when defined. Both calls come after the last bill,
    // so the block before the summary and the one after it show the same figures.
    const auto totais = [&](int l) {
        job.print(l, 20, QString(109, u'-'));
        job.print(l + 1, 20, QStringLiteral("TOTAL GERAL PERIODO"));
        job.printNumber(l + 1, 47, Mascara, total.valor(0));
        job.printNumber(l + 1, 65, Mascara, total.valor(1));
        job.printNumber(l + 1, 95, Mascara, total.valor(2));
        job.printNumber(l + 1, 108, Mascara, total.valor(3));
    };
    int pagina = 0, l = 0;
    qsizetype i = 0, r = 0;
    bool resumoAberto = false;
    for (;;) {
        if (pagina > 0)
            job.newPage();
        cabecalhoDaPagina(job, c, ++pagina, true);
        l = 11;
        while (i < bills.size() && l <= 60) {
            const ConhecimentoProSoft &b = bills[i];
            job.print(l, 3, b.emissao.date().toString(QStringLiteral("dd/MM/yyyy")));
            job.print(l, 20, b.conhecimento);
            job.print(l, 34, b.classeCfop.trimmed() + u'.' + b.cfop.trimmed());
            job.printNumber(l, 47, Mascara, f(b.freteTotal));
            if (b.aliquota > 0) {
                job.printNumber(l, 65, Mascara, f(b.base));
                job.printNumber(l, 84, QStringLiteral("##"), b.aliquota);
            }
            if (b.freteIcms > 0)
                job.printNumber(l, 95, Mascara, f(b.freteIcms));
            if (b.aliquota == 0)
                job.printNumber(l, 108, Mascara, f(b.freteTotal));
            // The word labels the line and nothing more: the amounts of the bill enter the totals
            // and the summary like those of the others.
            if (b.situacao.trimmed() == QLatin1String("CANCELADO"))
                job.print(l, 121, QStringLiteral("CANCELADO"));
            // The sums follow the rate as the printed columns do. Freight 200 at 12% with base 200
            // and ICMS 24 adds 200, 200, 24 and 0; freight 200 at rate zero adds 200, 0, 0 and
            // 200. At factor 50 each figure is halved first.
            const double base = b.aliquota > 0 ? f(b.base) : 0.0;
            total.soma({f(b.freteTotal), base, f(b.freteIcms), b.aliquota > 0 ? 0.0 : f(b.freteTotal)});
            resumo.entra(b.classeCfop, b.cfop, b.aliquota, f(b.freteTotal), base, f(b.freteIcms));
            ++i;
            ++l;
        }
        if (i < bills.size())
            continue;
        // The loop comes back through here when the summary needs another page, and the flag keeps
        // the first totals and the title from being printed again.
        if (!resumoAberto) {
            totais(l);
            l += 3;
            job.print(l, 20, QString(109, u'-'));
            job.print(l + 1, 20, QStringLiteral("RESUMO"));
            // Stops on the title's own line, so the first summary row prints beside the word,
            // starting at column 34. After a full page the line is already 65, no row fits, and
            // the summary starts on the next page.
            l += 1;
            resumoAberto = true;
        }
        const QList<ResumoPorCfop::Linha> &linhas = resumo.linhas();
        while (r < linhas.size() && l < 60) {
            const ResumoPorCfop::Linha &x = linhas[r];
            job.print(l, 34, x.classeCfop + u'.' + x.cfop);
            job.printNumber(l, 47, Mascara, x.valores.valor(0));
            job.printNumber(l, 65, Mascara, x.valores.valor(1));
            job.printNumber(l, 84, QStringLiteral("##"), x.aliquota);
            job.printNumber(l, 95, Mascara, x.valores.valor(2));
            job.printNumber(l, 108, Mascara, x.valores.valor(3));
            ++r;
            ++l;
        }
        if (r < linhas.size())
            continue;
        totais(l);
        return total.centavos;
    }
}

qint64 imprimeFretePorCidade(print::TextJob &job, const CabecalhoProSoft &c, const QList<CidadeProSoft> &cidades, double fator)
{
    qint64 fora = 0, total = 0;
    for (const CidadeProSoft &x : cidades) {
        // Each city is turned into whole centavos before it is added, so the sums do not gather
        // floating-point residue.
        total += emCentavos(x.frete * fator / 100.0);
        if (x.uf.trimmed() != c.uf.trimmed())
            fora += emCentavos(x.frete * fator / 100.0);
    }
    const QString mascara = QStringLiteral("###,###,##0.00");
    int pagina = 0, l = 0;
    qsizetype i = 0;
    // The body runs at least once, so an empty list still prints a page with its header and zero
    // totals.
    do {
        if (pagina > 0)
            job.newPage();
        cabecalhoDaPagina(job, c, ++pagina, false);
        if (pagina == 1) {
            job.print(11, 1, QStringLiteral("CIDADES FORA DE ") + c.cidade + u'-' + c.uf);
            job.printNumber(11, 116, mascara, double(fora) / 100.0);
        }
        for (l = 12; i < cidades.size() && l <= 60; ++i, ++l) {
            job.print(l, 1, cidades[i].cidade);
            job.print(l, 75, cidades[i].uf);
            job.printNumber(l, 116, mascara, cidades[i].frete * fator / 100.0);
        }
    } while (i < cidades.size());
    // the city lines once each: the out-of-state freight of line 11 is already among them
    job.print(l, 1, QString(129, u'-'));
    job.print(l + 1, 1, QStringLiteral("TOTAL GERAL PERIODO"));
    job.printNumber(l + 1, 116, mascara, double(total) / 100.0);
    return total;
}

TForm_ContabilProSoft::TForm_ContabilProSoft(remote::ConnectionBroker *licenca, QWidget *parent, const QDate &hoje)
    : TForm_ContabilProSoft(LayoutProSoft::Primeiro, licenca, parent, hoje)
{
}

TForm_ContabilProSoft2::TForm_ContabilProSoft2(remote::ConnectionBroker *licenca, QWidget *parent, const QDate &hoje)
    : TForm_ContabilProSoft(LayoutProSoft::Segundo, licenca, parent, hoje)
{
}

// The constructor both screens go through. It takes the layout first because the declaration given
// to the base class depends on it, and the data sets are created on the connection the base class
// has been given.
TForm_ContabilProSoft::TForm_ContabilProSoft(LayoutProSoft layout, remote::ConnectionBroker *licenca, QWidget *parent, const QDate &hoje)
    : TelaDeExportacao(declaracaoProSoft(layout, hoje), shell::brokerDaTela(licenca, QStringLiteral("Licenca")), parent), m_layout(layout)
{
    const auto ds = [this](const char *nome) { return registers::novoDataSet(this, nome, operacional(), QStringLiteral("DataSetProvider_Geral")); };
    ClientDataSet_Conhecimento = ds("ClientDataSet_Conhecimento");
    ClientDataSet_Cliente = ds("ClientDataSet_Cliente");
    ClientDataSet_NotaFiscal = ds("ClientDataSet_NotaFiscal");
    ClientDataSet_ConhecimentoObs = ds("ClientDataSet_ConhecimentoObs");
    ClientDataSet_Resumo = ds("ClientDataSet_Resumo");
    ClientDataSet_RelatorioParaContabilidade = ds("ClientDataSet_RelatorioParaContabilidade");
    for (const char *e : {"Edit_Cliente", "Edit_Saidas"})
        if (QLineEdit *x = edit(e))
            x->setText(x->text().toUpper());
    for (QPushButton *b : botoesDeRelatorio)
        b->setVisible(true);
    // The button positions follow the order of the report titles in declaracaoProSoft.
    connect(botoesDeRelatorio.value(0), &QPushButton::clicked, this, [this] { dxBarButton_RelatorioClick(); });
    connect(botoesDeRelatorio.value(1), &QPushButton::clicked, this, [this] { dxBarButton_RelatorioParaContabilidadeClick(); });
}

// Without the factor field it returns 100, which leaves the amounts as they are.
double TForm_ContabilProSoft::fator() const { return CurrencyEdit_Fator ? CurrencyEdit_Fator->value() : 100.0; }

// The branch whose bills, invoices and observations are read. The second screen has no selector
// and works on the fixed "01".
QString TForm_ContabilProSoft::filialDosConhecimentos() const
{
    return m_layout == LayoutProSoft::Primeiro ? filial() : QStringLiteral("01");
}

// The branch for the reports' grouped queries: the selected one on the first screen, the session's
// on the second, where it may differ from the one of the bills.
QString TForm_ContabilProSoft::filialDaSessaoOuEscolhida() const
{
    return m_layout == LayoutProSoft::Primeiro ? filial() : shell::Config().Filial;
}

// The branch is added as a separate parameter because on the second screen it does not come from a
// selector, and because the queries name it differently.
data::Params TForm_ContabilProSoft::periodoDa(const QString &filial, const char *nomeDaFilial, const char *inicio, const char *fim) const
{
    data::Params p = parametros(QString(), QLatin1String(inicio), QLatin1String(fim));
    p << textoProSoft(nomeDaFilial, filial);
    return p;
}

// Copies the open selection from its first row to its end, so a caller may close the data set
// afterwards. It leaves the cursor at the end and does not close anything itself. The field names
// have to exist in the query that opened it.
QList<ConhecimentoProSoft> conhecimentosDoDataSet(data::ClientDataSet &ds)
{
    QList<ConhecimentoProSoft> r;
    data::ClientDataSet *c = &ds;
    const auto t = [c](const char *n) { return c->fieldByName(QLatin1String(n))->asString(); };
    const auto v = [c](const char *n) { return c->fieldByName(QLatin1String(n))->asFloat(); };
    for (c->first(); !c->eof(); c->next()) {
        ConhecimentoProSoft b;
        b.filialLancamento = t("FilialLancamento");
        b.controle = t("Controle");
        b.serie = t("SerieDoConhecimento");
        b.conhecimento = t("Conhecimento");
        b.classeCfop = t("ClasseCfop");
        b.cfop = t("Cfop");
        b.cifFob = t("CifFob");
        b.situacao = t("SituacaoDaImpressaoDoCtrc");
        b.cnpjRemetente = t("CnpjRemetente");
        b.razaoRemetente = t("RazaoRemetente");
        b.ufRem = t("UfRem");
        b.inscricaoRem = t("InscricaoRem");
        b.cnpjDestinatario = t("CnpjDestinatario");
        b.razaoDestinatario = t("RazaoDestinatario");
        b.ufDes = t("UfDes");
        b.inscricaoDes = t("InscricaoDes");
        b.emissao = c->fieldByName(QStringLiteral("DataDeEmissao"))->value().toDateTime();
        b.freteTotal = v("FreteTotal");
        b.base = v("FreteBaseDeCalculo");
        b.aliquota = v("FreteAliquotaIcms");
        b.freteIcms = v("FreteIcms");
        b.valorDaNota = v("ValorDaNota");
        r << b;
    }
    return r;
}

// Prepares the steps and hands them to the execution. The lambdas hold the local parameters by
// reference, so they are valid just while executa runs inside this call; keeping them for later
// would need copies.
void TForm_ContabilProSoft::gera()
{
    ExecucaoDaExportacao::Passos p;
    p.espera = QStringLiteral("Aguarde! Pesquisando Conhecimentos...");
    p.semMovimento = QString::fromUtf8("Sem Movimento para este Período");
    const data::Params doPeriodo = parametros(QString(), QStringLiteral("DataDeEmissaoInicio"), QStringLiteral("DataDeEmissaoFim"));
    const data::Params daFilial = periodoDa(filialDosConhecimentos(), "FilialLancamento", "DataDeEmissaoInicio", "DataDeEmissaoFim");
    p.seleciona = [&] {
        // With no branch chosen the count is zero and no query is sent.
        if (filialDosConhecimentos().isEmpty())
            return 0;
        frame::abreSelecao(ClientDataSet_Conhecimento, QString::fromUtf8(consulta::ConhecimentosProSoft), daFilial);
        return ClientDataSet_Conhecimento->recordCount();
    };
    p.escreve = [&](ExecucaoDaExportacao &run) {
        // Both files are opened before the customers are queried, and the returned numbers tell
        // run.linha which file a line goes to.
        const int clientes = run.arquivo(caminho("Edit_Cliente"), true);
        const int saidas = run.arquivo(caminho("Edit_Saidas"), true);
        run.seleciona(QStringLiteral("Aguarde! Pesquisando Clientes..."), [&] {
            frame::abreSelecao(ClientDataSet_Cliente, QString::fromUtf8(consulta::ClientesProSoft),
                        doPeriodo + data::Params{textoProSoft("TipoDeContato", QStringLiteral("TELEFONE COMERCIAL")),
                                                 textoProSoft("Situacao1", QStringLiteral("CANCELADO")),
                                                 textoProSoft("Situacao2", QStringLiteral("DOCUMENTO IMPRESSO"))});
        });
        data::ClientDataSet *k = ClientDataSet_Cliente;
        run.progresso(k->recordCount());
        const auto tk = [k](const char *n) { return k->fieldByName(QLatin1String(n))->asString(); };
        const QString email = shell::dadoDaInstalacao(instalacao::chave::EmailProSoft), site = shell::dadoDaInstalacao(instalacao::chave::SiteProSoft);
        for (k->first(); !k->eof(); k->next()) {
            const ClienteProSoft cliente{tk("Cnpj"), tk("RazaoSocial"), tk("TipoDeEndereco"), tk("Endereco"), tk("Numero"), tk("Bairro"), tk("Cep"),
                                         tk("Cidade"), tk("Uf"), tk("Contato"), tk("Inscricao"), tk("Fantasia"),
                                         k->fieldByName(QStringLiteral("Cadastro"))->value().toDate()};
            run.linha(clientes, m_layout == LayoutProSoft::Primeiro ? linhaDoCliente(cliente) : linhaDoClienteTrc(cliente, email, site));
            run.passo();
        }
        k->close();
        // every bill's invoices and first observation in one read each, instead of one request per bill
        QHash<QString, QList<NotaProSoft>> notas;
        // Grouped by the trimmed control number, and the lookup below trims as well, so padding in
        // either query does not separate a bill from its invoices. Appending keeps the query's
        // order, which decides the invoice that goes on the main line.
        frame::abreSelecao(ClientDataSet_NotaFiscal, QString::fromUtf8(consulta::NotasProSoft), daFilial);
        for (data::ClientDataSet *n = ClientDataSet_NotaFiscal; !n->eof(); n->next())
            notas[n->fieldByName(QStringLiteral("Controle"))->asString().trimmed()]
                << NotaProSoft{n->fieldByName(QStringLiteral("NotaFiscal"))->asString(), n->fieldByName(QStringLiteral("SerieDaNota"))->asString(),
                               n->fieldByName(QStringLiteral("ValorDaNota"))->asFloat()};
        ClientDataSet_NotaFiscal->close();
        // the first screen's lines carry the bill's first observation
        QHash<QString, QString> observacoes;
        if (m_layout == LayoutProSoft::Primeiro) {
            frame::abreSelecao(ClientDataSet_ConhecimentoObs, QString::fromUtf8(consulta::ObservacoesProSoft), daFilial);
            for (data::ClientDataSet *o = ClientDataSet_ConhecimentoObs; !o->eof(); o->next()) {
                const QString chave = o->fieldByName(QStringLiteral("Controle"))->asString().trimmed();
                // Inserting an existing key in a QHash replaces its value, so this test is what
                // keeps the first observation instead of the last.
                if (!observacoes.contains(chave))
                    observacoes.insert(chave, o->fieldByName(QStringLiteral("Observacao"))->asString());
            }
            ClientDataSet_ConhecimentoObs->close();
        }
        // Reads the selection that the seleciona step opened, so that data set must stay open
        // until here.
        const QList<ConhecimentoProSoft> bills = conhecimentosDoDataSet(*ClientDataSet_Conhecimento);
        run.progresso(int(bills.size()));
        for (const ConhecimentoProSoft &b : bills) {
            // A bill without invoices gets an empty list and passes null below. The local list has
            // to outlive the call, as the pointer refers to its first element.
            const QList<NotaProSoft> dela = notas.value(b.controle.trimmed());
            run.linha(saidas, linhaDoConhecimento(b, dela.isEmpty() ? nullptr : &dela.first(), observacoes.value(b.controle.trimmed()), fator(),
                                                  m_layout));
            // Starts at 1 because the first invoice is already on the main line: a bill with three
            // invoices gives one "CTR" line and two "*CT" lines.
            for (qsizetype i = 1; i < dela.size(); ++i)
                run.linha(saidas, linhaDaNota(b, dela[i], fator(), m_layout));
            run.passo();
        }
    };
    p.mensagemFinal = [this] {
        return QStringLiteral("Os Arquivo ") + edit("Edit_Cliente")->text().trimmed() + QStringLiteral(" e ") + edit("Edit_Saidas")->text().trimmed() +
               QStringLiteral(" foram Gerados com Sucesso...");
    };
    execucao().executa(p);
}

// Takes the date and time from the server rather than from this machine, and the company data from
// the session's settings. Because of that remote call both reports build the header inside their
// try block.
CabecalhoProSoft cabecalhoDosRelatorios(remote::ConnectionBroker *b, const QDate &inicio, const QDate &fim)
{
    const shell::TConfig &k = shell::Config();
    CabecalhoProSoft c;
    c.dataHora = text::dateTimeToStr(b->appServer().call(QStringLiteral("DataHoraDoServidor")).toDateTime());
    c.filial = k.Filial;
    c.sigla = k.Sigla;
    c.razaoSocial = k.RazaoSocial;
    c.tipoDeEndereco = k.TipoDeEndereco;
    c.endereco = k.Endereco;
    c.numero = k.Numero;
    c.bairro = k.Bairro;
    c.cidade = k.Cidade;
    c.uf = k.Uf;
    c.cep = k.Cep;
    c.cnpjEmpresa = k.CnpjEmpresa;
    c.inicio = inicio;
    c.fim = fim;
    return c;
}

// Collects the summary's groups and the header before it opens the print job, so a remote failure
// shows its message and leaves no job begun. The bills come from the caller already read.
void imprimeRelatorioDeIcms(frame::TelaDeExportacao &tela, data::ClientDataSet &ds, const QList<ConhecimentoProSoft> &bills,
                            const QString &filialDoResumo, double fator)
{
    QList<std::tuple<QString, QString, double>> pares;
    CabecalhoProSoft c;
    try {
        // the summary's pairs: the branch's "UNI" bills of the period, the dates as dates
        data::Params p = tela.parametros(QString(), QStringLiteral("Inicio"), QStringLiteral("Fim"));
        p << textoProSoft("Filial", filialDoResumo) << textoProSoft("Serie", QStringLiteral("UNI"));
        frame::abreSelecao(&ds, QString::fromLatin1(consulta::ResumoDoIcms), p);
        for (; !ds.eof(); ds.next())
            pares << std::tuple{ds.fieldByName(QStringLiteral("ClasseCfop"))->asString(), ds.fieldByName(QStringLiteral("Cfop"))->asString(),
                                ds.fieldByName(QStringLiteral("FreteAliquotaIcms"))->asFloat()};
        ds.close();
        c = cabecalhoDosRelatorios(tela.operacional(), tela.inicio(), tela.fim());
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return;
    }
    print::TextJob job(print::previewedReport(print::Pitch::S17cpp, 66, 130, QString::fromUtf8("Relatório de Icms")));
    job.open();
    // When the setup is refused the job is abandoned, not closed, and the function returns without
    // reaching liberaEntradas.
    if (!job.setup()) {
        job.abandon();
        return;
    }
    imprimeIcmsDoArquivo(job, c, bills, pares, fator);
    job.close();
    tela.liberaEntradas();
}

// Follows the same order as the ICMS report: data first, then the job. It does not stop on an
// empty result, and imprimeFretePorCidade then prints a page with zero totals.
void imprimeRelatorioParaContabilidade(frame::TelaDeExportacao &tela, data::ClientDataSet &ds, const QString &filial, double fator)
{
    QList<CidadeProSoft> cidades;
    CabecalhoProSoft c;
    try {
        data::Params p = tela.parametros(QString(), QStringLiteral("DataInicio"), QStringLiteral("DataFim"));
        p << textoProSoft("FilialLancamento", filial) << textoProSoft("SerieDoConhecimento", QStringLiteral("UNI"));
        frame::abreSelecao(&ds, QString::fromUtf8(consulta::FretePorCidadeProSoft), p);
        for (; !ds.eof(); ds.next())
            cidades << CidadeProSoft{ds.fieldByName(QStringLiteral("Cidade"))->asString(), ds.fieldByName(QStringLiteral("Uf"))->asString(),
                                     ds.fieldByName(QStringLiteral("FreteTotal"))->asFloat()};
        ds.close();
        c = cabecalhoDosRelatorios(tela.operacional(), tela.inicio(), tela.fim());
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return;
    }
    print::TextJob job(print::previewedReport(print::Pitch::S17cpp, 66, 130, QStringLiteral("Relacao de Frete por Cidades")));
    job.open();
    if (!job.setup()) {
        job.abandon();
        return;
    }
    imprimeFretePorCidade(job, c, cidades, fator);
    job.close();
    tela.liberaEntradas();
}

// Makes its own selection, so the report does not need a previous export. It uses the same data
// set as gera, copies the rows and closes it before anything is printed; an empty period ends with
// a message and no print job.
void TForm_ContabilProSoft::dxBarButton_RelatorioClick()
{
    QList<ConhecimentoProSoft> bills;
    try {
        frame::abreSelecao(ClientDataSet_Conhecimento, QString::fromUtf8(consulta::ConhecimentosProSoft),
                    periodoDa(filialDosConhecimentos(), "FilialLancamento", "DataDeEmissaoInicio", "DataDeEmissaoFim"));
        bills = conhecimentosDoDataSet(*ClientDataSet_Conhecimento);
        ClientDataSet_Conhecimento->close();
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return;
    }
    if (bills.isEmpty()) {
        ui::messageBox(QString::fromUtf8("Sem Movimento para este Período"), {}, ui::MessageButtons::Ok, ui::MessageIcon::Information);
        return;
    }
    imprimeRelatorioDeIcms(*this, *ClientDataSet_Resumo, bills, filialDaSessaoOuEscolhida(), fator());
}

void TForm_ContabilProSoft::dxBarButton_RelatorioParaContabilidadeClick()
{
    imprimeRelatorioParaContabilidade(*this, *ClientDataSet_RelatorioParaContabilidade, filialDaSessaoOuEscolhida(), fator());
}

// Ties each screen name to a function that creates the screen when called, with the default
// connection, parent and date.
void registraTelasProSoft()
{
    ui::registerScreen(QStringLiteral("TForm_ContabilProSoft"), [] { return new TForm_ContabilProSoft; });
    ui::registerScreen(QStringLiteral("TForm_ContabilProSoft2"), [] { return new TForm_ContabilProSoft2; });
}

}  // namespace cv::exports::prosoft
