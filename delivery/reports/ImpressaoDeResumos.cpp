/*
 * Lays out the delivery summaries and occurrence reports as fixed rows and columns on a text print
 * job. A configuration function supplies print settings, and a print function then walks its rows
 * once on a job that is already open. Each print function keeps a line cursor, starts a new page
 * and repeats its header when the cursor passes 60, and adds figures up as it goes. No totals
 * survive between calls. Groups are recognised by a change between neighbouring rows, so grouped
 * input has to arrive ordered by branch, day or occurrence code. Branch addresses, carrier freight
 * and a list's bills come in through callbacks.
 */
#include "delivery/reports/ImpressaoDeResumos.h"

#include "platform/text/DateFormat.h"
#include "platform/text/NumberFormat.h"

namespace cv::delivery::resumos {

namespace {

using print::RightEdge;

// Common base of the report settings; callers vary the pitch, width and title. The 66-line page
// goes with the limit of 60 used by the print functions: a change to one means checking the other.
print::TextSettings relatorioDeResumo(print::Pitch pitch, int colunas, const QString &titulo)
{
    print::TextSettings s = print::previewedReport(pitch, 66, colunas, titulo);
    s.printer = print::PrinterModel::Epson;
    s.testPort = false;
    return s;
}

// Drops the time of day. The grouping compares this text, so two lists issued at 08:00 and 17:00
// on one date fall into the same day.
QString dataDoResumo(const QDateTime &d) { return text::dateToStr(d.date()); }
// Reads the page number at the moment of the call, so a header has to be printed after `newPage`,
// not before it.
QString paginaDoResumo(const print::TextJob &job, const char *rotulo)
{
    return QLatin1String(rotulo) + QString::number(job.currentPage());
}

// The figures a summary adds up: lists, days, branches, the whole report.
struct Somas {
    // The order of the fields matters: the print functions fill this struct by position, as notes,
    // deliveries, volumes, weight, value, freight.
    double notas = 0, entregas = 0, volumes = 0, peso = 0, valor = 0, frete = 0;
    void soma(const Somas &o)
    {
        notas += o.notas;
        entregas += o.entregas;
        volumes += o.volumes;
        peso += o.peso;
        valor += o.valor;
        frete += o.frete;
    }
};

// The branch's address, read again only when the page's branch changes.
class EnderecoDaPagina {
public:
    // Keeps a reference to the callback, not a copy, so the callback must outlive this object.
    // Here both are confined to one print call.
    explicit EnderecoDaPagina(const std::function<EnderecoDaFilial(const QString &)> &leitura) : m_leitura(leitura) {}
    // The returned reference points at the cached address, which the next call for a different
    // branch overwrites. The headers use it up before asking again.
    const EnderecoDaFilial &de(const QString &filial)
    {
        // Continuation pages of one branch reuse the cached address. The flag makes the first call
        // read even when the branch text is empty and so equals the initial `m_filial`.
        if (!m_lido || filial != m_filial) {
            m_endereco = m_leitura(filial);
            m_filial = filial;
            m_lido = true;
        }
        return m_endereco;
    }

private:
    const std::function<EnderecoDaFilial(const QString &)> &m_leitura;
    QString m_filial;
    EnderecoDaFilial m_endereco;
    bool m_lido = false;
};

void cabecalhoDaFilial(print::TextJob &job, const EnderecoDaFilial &e, int centro)
{
    job.print(1, 1, e.razaoSocial.left(30));
    job.printCentered(1, centro, QStringLiteral("RESUMO DE RELACAO DE ENTREGAS"));
    job.printRight(1, 135, paginaDoResumo(job, "Pagina: "), RightEdge::EndsBefore);
    job.print(2, 1, e.tipoDeEndereco + u' ' + e.endereco.left(30) + u' ' + e.numero);
}

} // namespace

// Takes the first row of the packet. An empty packet gives an address with all fields blank, so
// the header still prints, just without its texts.
EnderecoDaFilial enderecoDaFilial(const data::DataPacket &p)
{
    EnderecoDaFilial e;
    if (p.rows.isEmpty())
        return e;
    const LinhaDoPacote l(p, p.rows.first());
    // Filled by position, so this sequence has to follow the field order of `EnderecoDaFilial`.
    e = {l.texto("RazaoSocial"), l.texto("Sigla"), l.texto("TipoDeEndereco"), l.texto("Endereco"), l.texto("Numero"),
         l.texto("Bairro"), l.texto("Cidade"), l.texto("Uf"), l.texto("Cep")};
    return e;
}

// ---- all clients' summary ----

print::TextSettings configuracaoDoResumoDeRelacoes()
{
    return relatorioDeResumo(print::Pitch::S17cpp, 137, QStringLiteral("Resumo de Relacao de Entregas"));
}

// Sums each bill's carrier freight after dividing it by the bill's own divisor. Freights of 90
// with divisor 3 and 50 with divisor 0 give 30 + 50 = 80.
double freteCarreteiro(const data::DataPacket &conhecimentos)
{
    double total = 0;
    for (const data::Row &r : conhecimentos.rows) {
        const LinhaDoPacote l(conhecimentos, r);
        const int divisor = l.valor("FatorDivisorio").toInt();
        // A divisor of 0 counts as 1, so the bill contributes its full freight and the division
        // stays defined.
        total += l.numero("FreteCarreteiro") / (divisor == 0 ? 1 : divisor);
    }
    return total;
}

// One line per delivery list, a sub-total per day, a new page per branch and a grand total at the
// end. An empty `freteCarreteiroDaLista` leaves the freight of the packet in place, and an empty
// `progresso` means no progress calls.
void imprimeResumoDeRelacoes(print::TextJob &job, const data::DataPacket &relacoes, const Periodo &p,
                             const std::function<EnderecoDaFilial(const QString &)> &endereco,
                             const std::function<double(const LinhaDoPacote &)> &freteCarreteiroDaLista, const Progresso &progresso)
{
    // The value column varies because its mask does: 13 characters from column 111 and 10
    // characters from column 114 both end at column 123.
    const auto numeros = [&](int lin, const Somas &s, int colunaDoValor, const char *mascaraDoValor) {
        job.printNumber(lin, 68, QStringLiteral("#######"), s.notas);
        job.printNumber(lin, 78, QStringLiteral("#######"), s.entregas);
        job.printNumber(lin, 87, QStringLiteral("#######"), s.volumes);
        job.printNumber(lin, 95, QStringLiteral("#######0.000"), s.peso);
        job.printNumber(lin, colunaDoValor, QLatin1String(mascaraDoValor), s.valor);
        job.printNumber(lin, 125, QStringLiteral("###,##0.00"), s.frete);
    };
    EnderecoDaPagina enderecos(endereco);
    const auto cabecalho = [&](const QString &filial) {
        const EnderecoDaFilial &e = enderecos.de(filial);
        cabecalhoDaFilial(job, e, 67);
        job.print(3, 1, e.bairro + u'-' + e.cidade.left(30) + u'-' + e.uf);
        job.print(4, 1, e.cep);
        job.print(4, 50, QStringLiteral("Periodo de ") + text::dateToStr(p.inicio) + QStringLiteral(" ate ") + text::dateToStr(p.fim));
        job.print(5, 1, QString(134, u'-'));
        job.print(6, 1, QStringLiteral("FILIAL EMISSAO     R.E       VEICULO   MOTORISTA                     NOTAS  ENTREGAS  VOLUMES  "
                                       "       PESO    VALOR DA NOTA      FRETE"));
        job.print(7, 1, QString(134, u'-'));
        job.print(9, 3, filial + u'-' + e.sigla);
    };

    // `dia` is cleared at each day's sub-total, while `geral` runs over all branches up to the
    // last line.
    Somas dia, geral;
    int lin = 11, feitas = 0;
    QString filial, emissao;
    bool primeira = true, inicioDoGrupo = true;
    // Closes the current day with a rule, the figures and a blank line, then zeroes the day's
    // sums. It prints `emissao`, so it has to run before that variable takes the new row's date.
    const auto fechaDia = [&] {
        job.print(lin, 20, QString(115, u'-'));
        numeros(lin + 1, dia, 114, "###,##0.00");
        job.print(lin + 1, 20, QStringLiteral("SUB-TOTAL (") + emissao + u')');
        dia = {};
        lin += 3;
    };
    for (const data::Row &r : relacoes.rows) {
        const LinhaDoPacote l(relacoes, r);
        const QString f = l.texto("Filial"), d = dataDoResumo(l.momento("Emissao"));
        if (primeira) {
            cabecalho(f);
        } else if (f != filial) {
            // The sub-total comes before the page change, so it stays on the page of the branch it
            // belongs to.
            fechaDia();
            job.newPage();
            cabecalho(f);
            lin = 11;
            inicioDoGrupo = true;
        } else if (d != emissao) {
            fechaDia();
            inicioDoGrupo = true;
        }
        primeira = false;
        // Updated after the comparisons above, since `fechaDia` needs the old day for its label.
        filial = f;
        emissao = d;
        if (lin > 60) {
            job.newPage();
            cabecalho(f);
            lin = 11;
            inicioDoGrupo = true;
        }
        // The date appears on the first line of a day and again on the first line of a page, and
        // is left out on the lines between.
        if (inicioDoGrupo)
            job.print(lin, 8, d);
        inicioDoGrupo = false;
        job.print(lin, 20, l.texto("RelacaoDeEntrega"));
        job.print(lin, 30, l.texto("Placa"));
        job.print(lin, 40, l.texto("Nome").left(25));
        // The situation decides which set of columns feeds the line. Both lists below follow the
        // field order of `Somas`, so the sums take either kind.
        const bool baixada = l.texto("Situacao") == QLatin1String("BAIXADA");
        Somas s = baixada ? Somas{l.numero("CtrcNotas"), l.numero("Entregas"), l.numero("Volumes"), l.numero("Peso"),
                                  l.numero("ValorDaNota"), l.numero("Frete")}
                          : Somas{l.numero("QuantTotalNotas"), l.numero("EntregasGrupo"), l.numero("ValorVolumeTotal"),
                                  l.numero("ValorPesoTotal"), l.numero("ValorDaNotaTotal"), l.numero("ValorFreteTotal")};
        // A supplied callback replaces the freight for either situation, and does so before the
        // figures are printed and added up.
        if (freteCarreteiroDaLista)
            s.frete = freteCarreteiroDaLista(l);
        if (baixada)
            numeros(lin, s, 111, "######,##0.00");
        else
            numeros(lin, s, 114, "###,##0.00");
        dia.soma(s);
        geral.soma(s);
        ++lin;
        if (progresso)
            progresso(++feitas);
    }
    if (!primeira)
        fechaDia();
    job.print(lin, 10, QString(125, u'-'));
    job.print(lin + 1, 10, QStringLiteral("TOTAL GERAL"));
    numeros(lin + 1, geral, 111, "######,##0.00");
}

// ---- one client's summary ----

bool conhecimentoConta(const QString &responsavel) { return responsavel.trimmed().toUpper() != QLatin1String("TRANSPORTE"); }

// Prints one client's lists by branch and day, reading each list's bills through
// `conhecimentosDaLista`. With `analitico` each bill gets a line and each list a total; without it
// a list is a single line of sums. The return value counts differently in the two modes: lists
// plus their continuations in the analytic one, bills in the other.
int imprimeResumoPorCliente(print::TextJob &job, const data::DataPacket &relacoes, const Periodo &p, bool analitico,
                            const std::function<EnderecoDaFilial(const QString &)> &endereco,
                            const std::function<data::DataPacket(const LinhaDoPacote &)> &conhecimentosDaLista,
                            const Progresso &progresso)
{
    // `conta` goes to column 68, where the analytic rows print the bill's number instead. The
    // deliveries figure of `Somas` is not printed in this report.
    const auto numeros = [&](int lin, double conta, const Somas &s) {
        job.printNumber(lin, 68, QStringLiteral("#######"), conta);
        job.printNumber(lin, 82, QStringLiteral("#######"), s.volumes);
        job.printNumber(lin, 90, QStringLiteral("#######0.000"), s.peso);
        job.printNumber(lin, 111, QStringLiteral("###,##0.00"), s.valor);
        job.printNumber(lin, 125, QStringLiteral("###,##0.00"), s.frete);
    };
    EnderecoDaPagina enderecos(endereco);
    const auto cabecalho = [&](const QString &filial) {
        const EnderecoDaFilial &e = enderecos.de(filial);
        cabecalhoDaFilial(job, e, 68);
        job.print(3, 1, e.cidade + u'-' + e.uf);
        job.print(3, 50, QStringLiteral("PERIODO DE ") + text::dateToStr(p.inicio) + QStringLiteral(" ATE ") + text::dateToStr(p.fim));
        job.print(4, 1, QString(134, u'-'));
        job.print(5, 1, QStringLiteral("FILIAL EMISSAO     R.E       VEICULO   MOTORISTA                   NOTA FISCAL   VOLUMES    "
                                       "     PESO      VALOR DA NOTA         FRETE"));
        job.print(6, 1, QString(134, u'-'));
        job.print(8, 3, filial + u'-' + e.sigla);
    };

    // `notas` counts the bills that count
    Somas dia, daFilial;
    int lin = 10, registros = 0, feitas = 0;
    QString filial, emissao;
    bool primeira = true, inicioDoGrupo = true;
    // Prints the sums and then clears them through the reference, so whatever else needs the
    // figures must have taken them before this call.
    const auto totalDe = [&](const char *rotulo, Somas &s, int avanco) {
        job.print(lin, 20, QString(115, u'-'));
        job.print(lin + 1, 20, QLatin1String(rotulo));
        numeros(lin + 1, s.notas, s);
        s = {};
        lin += avanco;
    };
    // Leaves `inicioDoGrupo` alone; the callers set it so that the date is printed again on the
    // new page.
    const auto novaPagina = [&](const QString &f) {
        job.newPage();
        cabecalho(f);
        lin = 10;
    };
    for (const data::Row &r : relacoes.rows) {
        const LinhaDoPacote l(relacoes, r);
        const QString f = l.texto("Filial"), d = dataDoResumo(l.momento("Emissao"));
        if (primeira) {
            cabecalho(f);
        } else if (f != filial) {
            // The day is closed before the branch that contains it, and both before the page
            // changes. The two sums are kept separately, so clearing the day does not touch the
            // branch.
            totalDe("SUB-TOTAL DO DIA", dia, 3);
            totalDe("TOTAL DA FILIAL", daFilial, 3);
            novaPagina(f);
            inicioDoGrupo = true;
        } else if (d != emissao) {
            totalDe("SUB-TOTAL DO DIA", dia, 3);
            inicioDoGrupo = true;
        }
        primeira = false;
        filial = f;
        emissao = d;
        if (lin > 60) {
            novaPagina(f);
            inicioDoGrupo = true;
        }
        // Prints the list's own columns without moving the cursor: its first bill, or its sums in
        // the short form, go on the same line.
        const auto linhaDaLista = [&] {
            if (inicioDoGrupo)
                job.print(lin, 8, d);
            inicioDoGrupo = false;
            job.print(lin, 20, l.texto("RelacaoDeEntrega"));
            job.print(lin, 30, l.texto("Placa"));
            job.print(lin, 40, l.texto("Nome").left(25));
        };
        linhaDaLista();
        if (progresso)
            progresso(++feitas);
        const data::DataPacket cnhs = conhecimentosDaLista(l);
        Somas daLista;
        // The analytic count starts at one per list, and each page on which the list continues
        // adds another.
        if (analitico)
            ++registros;
        for (const data::Row &c : cnhs.rows) {
            const LinhaDoPacote b(cnhs, c);
            // A bill whose responsible party is TRANSPORTE, ignoring case and outer blanks, is
            // left out of the sums. A blank one counts.
            const bool conta = conhecimentoConta(b.texto("Responsavel"));
            // The leading 1 makes `notas` a count of bills once these are added up.
            const Somas s{1, 1, b.numero("Volumes"), b.numero("Peso"), b.numero("ValorDaNota"), b.numero("FreteTotal")};
            if (conta)
                daLista.soma(s);
            if (!analitico) {
                // The short form counts bills here, including those left out of the sums: lists
                // with 5 and 3 bills add 8.
                ++registros;
                continue;
            }
            // Cannot happen on a list's first bill, because the check before the list line has
            // already brought the cursor to 60 or less.
            if (lin > 60) {
                // the list goes on on the next page under its own line again
                novaPagina(f);
                inicioDoGrupo = true;
                linhaDaLista();
                ++registros;
            }
            // Bills that do not count are shown as negative figures but are not subtracted. A
            // counted bill of 10 volumes and a TRANSPORTE one of 4 print as 10 and -4, and the
            // list's total is 10.
            const double sinal = conta ? 1 : -1;
            job.print(lin, 68, b.texto("Conhecimento"));
            job.printNumber(lin, 82, QStringLiteral("#######"), sinal * s.volumes);
            job.printNumber(lin, 90, QStringLiteral("#######0.000"), sinal * s.peso);
            job.printNumber(lin, 111, QStringLiteral("###,##0.00"), sinal * s.valor);
            job.printNumber(lin, 125, QStringLiteral("###,##0.00"), sinal * s.frete);
            ++lin;
        }
        // Has to come before the list's total below, which zeroes `daLista`.
        dia.soma(daLista);
        daFilial.soma(daLista);
        if (analitico) {
            totalDe("TOTAL DA RE", daLista, 3);
        } else {
            numeros(lin, daLista.notas, daLista);
            ++lin;
        }
    }
    // Closes the last day and branch, which no later row does. With no rows nothing is printed and
    // the result is 0.
    if (!primeira) {
        totalDe("SUB-TOTAL DO DIA", dia, 3);
        totalDe("TOTAL DA FILIAL", daFilial, 3);
    }
    return registros;
}

// ---- the daily occurrence report ----

print::TextSettings configuracaoDaOcorrenciaDoDia()
{
    return relatorioDeResumo(print::Pitch::S17cpp, 133, QString::fromUtf8("Relatório Ocorrências"));
}

// Prints one block per occurrence code: a heading, its rows and a total. Equal codes must be
// neighbours, otherwise a code gets several blocks with partial totals. An empty list leaves just
// the page header.
void imprimeOcorrenciasDoDia(print::TextJob &job, const QList<OcorrenciaDoDia> &linhas, const QString &razaoSocial,
                             const QString &dataHora, const Periodo &p)
{
    const auto cabecalho = [&] {
        job.print(1, 1, razaoSocial);
        job.print(2, 1, dataHora);
        job.printCentered(2, 67, QStringLiteral("RELATORIO DE OCORRENCIAS"));
        job.printRight(2, 134, paginaDoResumo(job, "Pagina: "), RightEdge::EndsBefore);
        job.printCentered(4, 67, QStringLiteral("PERIODO DE: ") + text::dateToStr(p.inicio) + QStringLiteral(" A ") + text::dateToStr(p.fim));
        job.print(5, 1, QString(133, u'-'));
        job.print(6, 1, QStringLiteral("CODIGO      DESCRICAO DA OCORRENCIA                         NF BLOQ"));
        job.print(7, 1, QStringLiteral("            DATA EMISSAO  REMETENTE                         VEICULO  MOTORISTA                 CTRC "
                                       "N.FISCAL   VOL     PESO  VLR NOTA"));
        job.print(8, 1, QString(133, u'-'));
    };
    // The masks are 5, 9 and 10 characters wide, so the fields from 110, 115 and 124 touch one
    // another and end at column 133, the width of the rules. Widening one means moving the others.
    const auto numeros = [&](int lin, double volumes, double peso, double valor) {
        job.printNumber(lin, 110, QStringLiteral("####0"), volumes);
        job.printNumber(lin, 115, QStringLiteral("####0.000"), peso);
        job.printNumber(lin, 124, QStringLiteral("######0.00"), valor);
    };
    cabecalho();
    int lin = 9;
    // The index advances in the inner loop. That loop takes at least the row `g` came from, so
    // each pass moves forward.
    for (qsizetype i = 0; i < linhas.size();) {
        const OcorrenciaDoDia &g = linhas[i];
        // Advances the cursor itself, so rows follow directly. It is called again after a page
        // break inside the block, to name the code on the new page.
        const auto cabecalhoDoGrupo = [&] {
            job.print(lin, 1, g.codigo);
            job.print(lin, 13, g.descricao.left(46));
            job.print(lin, 61, g.restringir);
            ++lin;
        };
        if (lin > 60) {
            job.newPage();
            cabecalho();
            lin = 9;
        }
        cabecalhoDoGrupo();
        double quantos = 0, volumes = 0, peso = 0, valor = 0;
        // Stops at the first row with another code without consuming it; the outer loop then opens
        // the next block with that row.
        for (; i < linhas.size() && linhas[i].codigo == g.codigo; ++i) {
            const OcorrenciaDoDia &o = linhas[i];
            if (lin > 60) {
                job.newPage();
                cabecalho();
                lin = 9;
                cabecalhoDoGrupo();
            }
            job.print(lin, 13, text::dateToStr(o.emissao.date()));
            job.print(lin, 26, o.remetente.left(33));
            job.print(lin, 61, o.placa);
            job.print(lin, 70, o.motorista.left(20));
            job.print(lin, 92, o.conhecimento.left(8));
            job.print(lin, 101, o.notaFiscal.left(8));
            numeros(lin, o.volumes, o.peso, o.valorDaNota);
            ++quantos;
            volumes += o.volumes;
            peso += o.peso;
            valor += o.valorDaNota;
            ++lin;
        }
        job.print(lin, 13, QString(121, u'-'));
        job.print(lin + 1, 13, QStringLiteral("Total ") + text::formatFloat(u"0", quantos));
        numeros(lin + 1, volumes, peso, valor);
        lin += 3;
    }
}

// ---- occurrences awaiting solution ----

print::TextSettings configuracaoSemSolucao(const Periodo &p)
{
    print::TextSettings s = relatorioDeResumo(print::Pitch::S17cpp, 136, QStringLiteral("Ocorrencias Aguardando Solucao"));
    // The preview's caption carries the period, while the title passed above stays fixed.
    s.preview.caption = QString::fromUtf8("Relatório de Ocorrências Aguardando Solução no Periodo de ") + text::dateToStr(p.inicio)
                        + QStringLiteral(" a ") + text::dateToStr(p.fim);
    return s;
}

void imprimeSemSolucao(print::TextJob &job, const data::DataPacket &linhas, bool coletas, const QString &filial,
                       const QString &razaoSocial, const Periodo &p, const Progresso &progresso)
{
    const QString regua(136, u'-');
    const auto cabecalho = [&] {
        // The company name is left out when `filial` is TODAS, since the listing then belongs to
        // no single branch.
        if (filial != QLatin1String("TODAS"))
            job.print(1, 1, razaoSocial);
        job.print(1, 127, paginaDoResumo(job, "Pagina: "));
        job.print(2, 22,
                  (coletas ? QStringLiteral("RELATORIO DE OCORRENCIAS AGUARDANDO SOLUCAO COM COLETA NO PERIODO DE ")
                           : QStringLiteral("RELATORIO DE OCORRENCIAS AGUARDANDO SOLUCAO COM ENTREGA NO PERIODO DE "))
                      + text::dateToStr(p.inicio) + QStringLiteral(" A ") + text::dateToStr(p.fim));
        job.print(3, 1, regua);
        job.print(4, 1, QStringLiteral("CODIGO      DESCRICAO                             DATA        REMETENTE                DESTINATARIO"
                                       "             CNH/COLETA    N. FISCAL "));
        job.print(5, 1, regua);
        job.print(6, 1, QStringLiteral("FILIAL ") + filial);
    };
    cabecalho();
    int lin = 8, quantas = 0;
    for (const data::Row &r : linhas.rows) {
        const LinhaDoPacote l(linhas, r);
        if (lin > 60) {
            job.newPage();
            cabecalho();
            lin = 8;
        }
        job.print(lin, 1, l.texto("CodigoDaOcorrencia"));
        job.print(lin, 13, l.texto("Descricao").left(36));
        job.print(lin, 51, text::dateToStr(l.momento("DataDaOcorrencia").date()));
        job.print(lin, 63, l.texto("RazaoSocialRemetente").left(23));
        job.print(lin, 88, l.texto("RazaoSocialDestinatario").left(23));
        job.print(lin, 113, l.texto(coletas ? "Coleta" : "Conhecimento"));
        job.print(lin, 127, l.texto("NotaFiscal"));
        ++lin;
        // Counted apart from the progress call because the total line prints it even when no
        // callback is given.
        ++quantas;
        if (progresso)
            progresso(quantas);
    }
    job.print(lin, 1, regua);
    job.print(lin + 1, 1, QStringLiteral("TOTAL DE OCORRENCIAS: "));
    job.printNumber(lin + 1, 28, QStringLiteral("#######"), quantas);
    job.print(lin + 2, 1, regua);
}

// ---- a client's re-deliveries ----

print::TextSettings configuracaoPorCliente()
{
    return relatorioDeResumo(print::Pitch::S20cpp, 161, QStringLiteral("Relatório de Ocorrencias por Cliente"));
}

// Lists one client's occurrences and sums four figures into a single total. The client's data
// comes from `c` and is repeated on each page, so the rows are expected to be that client's
// already.
void imprimeOcorrenciasDoCliente(print::TextJob &job, const data::DataPacket &linhas, const ClienteDoRelatorio &c,
                                 const QString &dataHora, const Periodo &p, const Progresso &progresso)
{
    const QString regua(160, u'-');
    const auto cabecalho = [&] {
        job.print(1, 1, dataHora);
        job.printCentered(1, 83, QStringLiteral("RELATORIO DE OCORRENCIAS COM REENTREGAS POR CLIENTE"));
        job.printRight(1, 160, paginaDoResumo(job, "Pagina : "), RightEdge::EndsBefore);
        job.printCentered(3, 83, QStringLiteral("PERIODO DE: ") + text::dateToStr(p.inicio) + QStringLiteral(" A ") + text::dateToStr(p.fim));
        job.print(4, 1, c.razaoSocial);
        // The outer trim removes the blank left over when the address type or the number is empty:
        // an empty type with "Rua A" and "10" gives "Rua A 10".
        job.print(5, 1, (c.tipoDeEndereco.trimmed() + u' ' + c.endereco.trimmed() + u' ' + c.numero).trimmed());
        job.print(6, 1, c.cidade.trimmed() + u' ' + c.uf);
        job.print(7, 1, c.cnpj);
        job.print(8, 1, regua);
        job.print(9, 1, QStringLiteral("DESTINATARIO                 CTRC/NOTA FISCAL  VOLUMES       PESO    VLR DA NOTA  VLR DO FRETE   "
                                       "EMISSAO CNH   DATA DA OCORREN  DESCRICAO DA OCORRENCIA         "));
        job.print(10, 1, regua);
    };
    const auto numeros = [&](int lin, double volumes, double peso, double valor, double frete) {
        job.printNumber(lin, 48, QStringLiteral("######0"), volumes);
        job.printNumber(lin, 55, QStringLiteral("######0.000"), peso);
        job.printNumber(lin, 70, QStringLiteral("####,##0.00"), valor);
        job.printNumber(lin, 84, QStringLiteral("####,##0.00"), frete);
    };
    cabecalho();
    int lin = 11, feitas = 0;
    double volumes = 0, peso = 0, valor = 0, frete = 0;
    for (const data::Row &r : linhas.rows) {
        const LinhaDoPacote l(linhas, r);
        if (lin > 60) {
            job.newPage();
            cabecalho();
            lin = 11;
        }
        job.print(lin, 1, l.texto("Destinatario").left(27));
        job.print(lin, 30, l.texto("Conhecimento"));
        numeros(lin, l.numero("Volumes"), l.numero("Peso"), l.numero("ValorDaNota"), l.numero("Frete"));
        job.print(lin, 98, text::dateToStr(l.momento("DataDeEmissao").date()));
        job.print(lin, 114, text::dateToStr(l.momento("DataDaOcorrencia").date()));
        // 32 characters from column 129 end at column 160, exactly the width of the rule.
        job.print(lin, 129, l.texto("Descricao").left(32));
        volumes += l.numero("Volumes");
        peso += l.numero("Peso");
        valor += l.numero("ValorDaNota");
        frete += l.numero("Frete");
        ++lin;
        if (progresso)
            progresso(++feitas);
    }
    job.print(lin, 1, regua);
    job.print(lin + 1, 1, QStringLiteral("TOTAL"));
    numeros(lin + 1, volumes, peso, valor, frete);
}

// ---- occurrence summary ----

print::TextSettings configuracaoDoResumoDeOcorrencias(ModoDoResumo m, const Periodo &p)
{
    // Any mode other than the two named here gets the collection title.
    const QString titulo = m == ModoDoResumo::EntregasPorFilial ? QString::fromUtf8("Resumo de Ocorrências com Entregas no Periodo de ")
                           : m == ModoDoResumo::EntregasAgrupadas ? QString::fromUtf8("Resumo de Ocorrências no Periodo de ")
                                                                  : QString::fromUtf8("Resumo de Ocorrências com Coleta no Periodo de ");
    print::TextSettings s =
        relatorioDeResumo(print::Pitch::S10cpp, 80, titulo + text::dateToStr(p.inicio) + QStringLiteral(" a ") + text::dateToStr(p.fim));
    return s;
}

// Prints each occurrence type with its share of the total, followed by the ratio of occurrences to
// issued documents. By branch, each branch has its own pages and totals; grouped, all rows form
// one block measured against `t`. With no rows nothing is printed, not even a header.
void imprimeResumoDeOcorrencias(print::TextJob &job, ModoDoResumo m, const data::DataPacket &linhas, const TotaisAgrupados &t,
                                const QString &razaoSocial, bool umaFilial, const Periodo &p, const Progresso &progresso)
{
    // `a` selects the layout of deliveries by branch, with description and type five columns
    // further right: 13 and 50 instead of 8 and 45.
    const bool a = m == ModoDoResumo::EntregasPorFilial, porFilial = !agrupado(m), coletas = deColetas(m);
    const QString regua(79, u'-');
    QString filialDaPagina;
    const auto cabecalho = [&] {
        if (!a || umaFilial)
            job.print(1, 1, razaoSocial.left(30));
        job.print(1, 71, paginaDoResumo(job, "Pagina: "));
        job.print(2, m == ModoDoResumo::EntregasAgrupadas ? 10 : 1,
                  (coletas ? QStringLiteral("RESUMO DE OCORRENCIAS COM COLETA NO PERIODO DE ")
                           : QStringLiteral("RESUMO DE OCORRENCIAS COM ENTREGA NO PERIODO DE "))
                      + text::dateToStr(p.inicio) + QStringLiteral(" A ") + text::dateToStr(p.fim));
        job.print(3, 1, regua);
        job.print(4, 1, a ? QStringLiteral("CODIGO      DESCRICAO                            TIPO          QTDE         (%)")
                          : QStringLiteral("CODIGO DESCRICAO                            TIPO               QTDE         (%)"));
        job.print(5, 1, regua);
        job.print(6, 1, porFilial ? QStringLiteral("FILIAL ") + filialDaPagina : QStringLiteral("TODAS AS FILIAIS (AGRUPADAS)"));
    };
    // Prints the part as a percentage of the base: 25 of 200 gives 12.50. The percent sign is
    // printed by the callers, so it appears even when the number is left blank.
    const auto percentual = [&](int lin, int coluna, double parte, double base) {
        // a share over nothing stays blank
        if (base != 0)
            job.printNumber(lin, coluna, QStringLiteral("#0.00"), parte / base * 100);
    };
    int feitas = 0;
    for (qsizetype i = 0; i < linhas.rows.size();) {
        const LinhaDoPacote g(linhas, linhas.rows[i]);
        const QString filial = g.texto("Filial");
        // Set before the header runs, because `cabecalho` reads it by reference, and kept
        // unchanged for the continuation pages of the same branch.
        filialDaPagina = filial + u'-' + g.texto("Sigla");
        // By branch the totals are read from the first row of the block, so each branch's rows
        // have to carry them. They are not added up from the quantities listed.
        const double documentos = porFilial ? g.numero("COLUMN2") : t.documentos;
        const double ocorrencias = porFilial ? g.numero("COLUMN1") : t.ocorrencias;
        // The first block uses the page the job already has open; a new page here would leave that
        // one blank.
        if (i > 0)
            job.newPage();
        cabecalho();
        int lin = 8;
        for (; i < linhas.rows.size(); ++i) {
            const LinhaDoPacote l(linhas, linhas.rows[i]);
            // Leaves without advancing `i`, so this row becomes the first of the next branch. In
            // grouped mode the test is off and the loop runs to the last row.
            if (porFilial && l.texto("Filial") != filial)
                break;
            if (lin > 60) {
                job.newPage();
                cabecalho();
                lin = 8;
            }
            job.print(lin, 1, l.texto("CodigoDaOcorrencia"));
            job.print(lin, a ? 13 : 8, l.texto("Descricao").left(35));
            job.print(lin, a ? 50 : 45, l.texto("TipoDeOcorrencia").left(25));
            job.printNumber(lin, 61, QStringLiteral("#######"), l.numero("QuantidadeOcorrencia"));
            percentual(lin, 73, l.numero("QuantidadeOcorrencia"), ocorrencias);
            job.print(lin, 79, QStringLiteral("%"));
            ++lin;
            if (progresso)
                progresso(++feitas);
        }
        job.print(lin, 1, regua);
        job.print(lin + 1, 1, coletas ? QStringLiteral("Total de Coletas Emitidas       ") : QStringLiteral("Total de Conhecimentos Emitidos "));
        job.printNumber(lin + 1, 35, QStringLiteral("#######"), documentos);
        job.print(lin + 2, 1, QStringLiteral("Total de Ocorrencias            "));
        job.printNumber(lin + 2, 35, QStringLiteral("#######"), ocorrencias);
        job.print(lin + 3, 1, regua);
        job.print(lin + 4, 1, QStringLiteral("Indice de Ocorrencias            "));
        // Here the documents are the base: 30 occurrences over 1200 documents give 2.50. In the
        // rows above, the occurrences are the base.
        percentual(lin + 4, 37, ocorrencias, documentos);
        job.print(lin + 4, 43, QStringLiteral("%"));
    }
}

} // namespace cv::delivery::resumos
