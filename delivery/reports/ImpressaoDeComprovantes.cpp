/*
 * Lays out four text reports on a character grid: bills delivered per day, the proof-of-delivery
 * list, documents without delivery date, and the memo. Each has a reader that copies a selection's
 * packet into typed rows, a function giving its page settings, and a print function that writes
 * those rows to a TextJob by line and column. The print functions break groups and pages in a
 * single forward pass, so rows must arrive sorted by the group they break on. Line limits and
 * column positions are fixed numbers that must agree with the page settings and printed headings.
 */
#include "delivery/reports/ImpressaoDeComprovantes.h"

#include "delivery/reports/LinhaDoPacote.h"
#include "platform/data/DataPacket.h"
#include "platform/print/TextJob.h"
#include "platform/text/DateFormat.h"
#include "platform/text/NumberFormat.h"

#include <QSet>

namespace cv::delivery::comprovantes {

namespace {

QString tracos(int n) { return QString(n, u'-'); }
QString inteiro(double n) { return text::formatFloat(u"0", n); }
QString data(const QDateTime &d) { return d.isValid() ? text::dateTimeToStr(d) : QString(); }

// Reads a selection's row by column name, as the screens' datasets would.
class Linha : public LinhaDoPacote {
public:
    using LinhaDoPacote::LinhaDoPacote;
    // The list is positional: the names follow the member order of ClienteDoComprovante, and a
    // swap between two texts would still compile.
    ClienteDoComprovante cliente() const
    {
        return {texto("Cnpj"),   texto("RazaoSocial"), texto("TipoDeEndereco"), texto("Endereco"), texto("Numero"),
                texto("Bairro"), texto("Cidade"),      texto("UF"),             texto("Inscricao")};
    }
};

template <typename T, typename F> QList<T> linhas(const data::DataPacket &p, F &&f)
{
    QList<T> l;
    l.reserve(p.rows.size());
    for (const data::Row &r : p.rows)
        l.append(f(Linha(p, r)));
    return l;
}

print::TextSettings relatorio(print::Pitch pitch, int linhas, int colunas, const char *titulo)
{
    print::TextSettings s = print::previewedReport(pitch, linhas, colunas, QString::fromUtf8(titulo));
    s.printer = print::PrinterModel::Epson;
    s.testPort = false;
    return s;
}

// ---- bills delivered per day ----

constexpr int kUltimaDoDia = 60;

// One instance adds up a day and another the whole report; both take the same bills, so the day
// totals sum to the grand total.
struct SomaDosEntregues {
    double quantos = 0, volumes = 0, peso = 0, pesoCubado = 0, valor = 0, frete = 0;
    void soma(const ConhecimentoEntregue &b)
    {
        quantos += 1;
        volumes += b.volumes;
        peso += b.peso;
        // a bill never cubed weighs its real weight in the cubed total
        pesoCubado += b.pesoCubado > 0 ? b.pesoCubado : b.peso;
        valor += b.valorDaNota;
        frete += b.freteTotal;
    }
};

// Prints the bills grouped by delivery moment. In the detailed form a day is a heading, a blank
// line, its bills and a subtotal; in the synthetic form the totals land on the heading's own line.
class Entregues {
public:
    // The job and the header are held by reference, so both must outlive this object;
    // imprimeEntregues uses it within one expression.
    Entregues(print::TextJob &job, const CabecalhoDosEntregues &c, bool sintetico) : m_job(job), m_c(c), m_sintetico(sintetico) {}

    void imprime(const QList<ConhecimentoEntregue> &bills)
    {
        cabecalho();
        int l = 7;
        qsizetype i = 0;
        SomaDosEntregues total;
        while (i < bills.size()) {
            const QDateTime dia = bills[i].entrega;
            SomaDosEntregues doDia;
            int linhaDoDia = titulo(l, dia);
            l = linhaDoDia + (m_sintetico ? 0 : 2);
            // The whole date-time is compared, so bills with different hours on one day form
            // separate groups.
            while (i < bills.size() && bills[i].entrega == dia) {
                if (l > kUltimaDoDia) {
                    novaPagina();
                    linhaDoDia = titulo(7, dia);
                    l = linhaDoDia + (m_sintetico ? 0 : 2);
                }
                // Only the detailed form moves l; in the synthetic form it stays on the heading's
                // line and the page test above stays false.
                if (!m_sintetico)
                    conhecimento(l++, bills[i]);
                doDia.soma(bills[i]);
                total.soma(bills[i]);
                ++i;
            }
            if (m_sintetico) {
                somas(linhaDoDia, doDia);
            } else {
                m_job.print(l, 26, tracos(107));
                m_job.print(++l, 26, QStringLiteral("Sub-Total ") + data(dia));
                somas(l, doDia);
            }
            if (i < bills.size() && l + 1 > kUltimaDoDia) {
                novaPagina();
                l = 7;
            }
        }
        m_job.print(l + 2, 26, tracos(107));
        m_job.print(l + 3, 26, QStringLiteral("Total Geral"));
        somas(l + 3, total);
    }

private:
    // The day's heading on the line after `l`; returns its line.
    int titulo(int l, const QDateTime &dia)
    {
        m_job.print(l + 1, 1, QStringLiteral("ENTREGAS DO DIA: ") + data(dia));
        return l + 1;
    }
    void cabecalho()
    {
        m_job.print(1, 1, m_c.dataHora ? m_c.dataHora() : QString());
        m_job.printCentered(1, 67, QStringLiteral("RELATORIO DE CONHECIMENTOS ENTREGUES POR DIA PELA FILIAL ") + m_c.filial.trimmed());
        m_job.printRight(1, 134, QStringLiteral("Pagina: ") + inteiro(m_job.currentPage()), print::RightEdge::EndsBefore);
        m_job.printCentered(3, 67, QStringLiteral("PERIODO DE: ") + text::dateToStr(m_c.inicio) + QStringLiteral(" A ")
                                       + text::dateToStr(m_c.fim));
        m_job.print(4, 1, tracos(133));
        m_job.print(5, 1, QStringLiteral("   REMETENTE             DESTINATARIO       CTRC/CONTROLE VOLUMES        PESO  PESO CUBADO"
                                         "  VLR DA NOTA  VLR DO FRETE   C/F    FATURA"));
        m_job.print(6, 1, tracos(133));
    }
    void novaPagina()
    {
        // The page must change first, because cabecalho writes to the current page and prints its
        // number.
        m_job.newPage();
        cabecalho();
    }
    void conhecimento(int l, const ConhecimentoEntregue &b)
    {
        // Names are cut to 18 characters: the sender ends on column 20 and the recipient on 43,
        // before the next columns at 26 and 46.
        m_job.print(l, 3, b.remetente.left(18));
        m_job.print(l, 26, b.destinatario.left(18));
        m_job.print(l, 46, b.conhecimento);
        m_job.printNumber(l, 60, QStringLiteral("######"), b.volumes);
        m_job.printNumber(l, 66, QStringLiteral("#######0.000"), b.peso);
        m_job.printNumber(l, 79, QStringLiteral("#######0.000"), b.pesoCubado);
        m_job.printNumber(l, 94, QStringLiteral("###,##0.00"), b.valorDaNota);
        m_job.printNumber(l, 108, QStringLiteral("###,##0.00"), b.freteTotal);
        m_job.print(l, 121, b.cifFob);
        m_job.print(l, 125, b.cancelado ? QStringLiteral("CANCELADO") : b.fatura);
    }
    void somas(int l, const SomaDosEntregues &s)
    {
        m_job.printNumber(l, 47, QStringLiteral("#######"), s.quantos);
        // the bills' width: seven places from 60 would run into the weight's column
        m_job.printNumber(l, 60, QStringLiteral("######"), s.volumes);
        m_job.printNumber(l, 66, QStringLiteral("#######0.000"), s.peso);
        m_job.printNumber(l, 79, QStringLiteral("#######0.000"), s.pesoCubado);
        m_job.printNumber(l, 94, QStringLiteral("###,##0.00"), s.valor);
        m_job.printNumber(l, 108, QStringLiteral("###,##0.00"), s.frete);
    }

    print::TextJob &m_job;
    const CabecalhoDosEntregues &m_c;
    bool m_sintetico;
};

// ---- proof-of-delivery list ----

constexpr int kUltimaDoComprovante = 58;
constexpr int kUltimaComRecibo = 48;

// The page number comes from the job, so it runs on from one client to the next.
void cabecalhoDoComprovante(print::TextJob &job, const QString &empresa, const QDate &impressoEm, const ClienteDoComprovante &c)
{
    job.print(1, 1, empresa.trimmed());
    job.printRight(1, 79, QStringLiteral("Pagina: ") + inteiro(job.currentPage()), print::RightEdge::EndsAt);
    job.printCentered(3, 40, QStringLiteral("RELACAO DE COMPROVANTES DE ENTREGA - ENTREGUE"));
    job.print(5, 1, QStringLiteral("CLIENTE :") + c.razaoSocial);
    job.print(6, 1, QStringLiteral("ENDERECO:") + c.tipoDeEndereco + u' ' + c.endereco + QStringLiteral(", ") + c.numero);
    job.printRight(6, 79, QStringLiteral("Impresso em ") + text::dateToStr(impressoEm), print::RightEdge::EndsAt);
    job.print(7, 1, QStringLiteral("CIDADE  :") + c.bairro + QStringLiteral(" - ") + c.cidade + QStringLiteral(" - ") + c.uf);
    job.print(8, 1, QStringLiteral("CNPJ    :") + c.cnpj + QStringLiteral("INSC: ") + c.inscricao);
    job.print(10, 1, tracos(79));
    // Three pairs, 28 columns apart, start on 1, 29 and 57 with the date 10 further on;
    // imprimeComprovantes steps by the same 28 and 10.
    job.print(11, 1, QStringLiteral("N.FISCAL  DT.ENTREGA        N.FISCAL  DT.ENTREGA        N.FISCAL  DT.ENTREGA   "));
    job.print(12, 1, tracos(79));
}

// ---- documents without delivery date ----

constexpr int kUltimaDoAberto = 64;
constexpr int kUltimaAntesDoTotal = 58;

struct SomaDoAberto {
    double despachos = 0, volumes = 0, peso = 0, valor = 0;
};

// Prints one line per invoice, starting a new page for each destination branch and closing it with
// that branch's totals. Rows must come grouped by destination and, inside it, by bill.
class Abertos {
public:
    Abertos(print::TextJob &job, const CabecalhoDoAberto &c) : m_job(job), m_c(c) {}

    void imprime(const QList<DocumentoAberto> &docs)
    {
        int l = 0;           // 0: the next row starts a page
        // Counts pages within one destination branch, unlike the job's running number.
        int pagina = 0;
        bool primeira = true;
        SomaDoAberto soma;
        QString conhecimentoAnterior;
        for (qsizetype i = 0; i < docs.size(); ++i) {
            const DocumentoAberto &d = docs[i];
            if (l == 0) {
                if (!primeira)
                    m_job.newPage();
                primeira = false;
                cabecalho(++pagina, d);
                l = 13;
            }
            // These two fields together identify a bill. Its own columns are printed, and it is
            // counted, once, on its first invoice: a bill with three invoices gives three lines,
            // only the first of them complete, and one dispatch in the total.
            const QString chave = d.filialLancamento + d.controle;
            if (chave != conhecimentoAnterior) {
                if (!d.codigoDaOcorrencia.isEmpty())
                    m_job.print(l, 1, QStringLiteral("B.O."));
                m_job.print(l, 7, d.filial + u'-' + d.siglaOrigem.left(3));
                m_job.print(l, 20, u'-' + d.servico.left(2));
                m_job.print(l, 24, d.cadastro.isValid() ? text::formatDateTime(u"dd/mm/yy", d.cadastro) : QString());
                m_job.print(l, 34, d.rsRemetente.left(25));
                m_job.print(l, 61, d.rsDestinatario.left(25));
                m_job.print(l, 88, d.cidadeDestino.left(10));
                m_job.printNumber(l, 123, QStringLiteral("#####"), d.dias);
                m_job.print(l, 131, d.conhecimento.right(7));
                soma.despachos += 1;
                conhecimentoAnterior = chave;
            }
            m_job.print(l, 12, d.notaFiscal.left(8));
            m_job.printNumber(l, 98, QStringLiteral("#####"), d.volumes);
            m_job.printNumber(l, 106, QStringLiteral("#####"), d.peso);
            m_job.printNumber(l, 115, QStringLiteral("#####.00"), d.valorDaNota);
            soma.volumes += d.volumes;
            soma.peso += d.peso;
            soma.valor += d.valorDaNota;
            ++l;
            const bool fim = i + 1 == docs.size();
            if (fim || docs[i + 1].filialDestino != d.filialDestino) {
                // Totals that do not fit move to a new page, whose heading still names the
                // finished branch because d is its last row.
                if (l > kUltimaAntesDoTotal) {
                    m_job.newPage();
                    cabecalho(++pagina, d);
                    l = 13;
                }
                totais(l, soma);
                // Everything restarts for the next branch. Clearing the key matters when the same
                // bill also opens the next branch: it must be printed and counted there again.
                // Setting l to 0 only asks for a page, so none is opened after the last branch.
                soma = {};
                pagina = 0;
                conhecimentoAnterior.clear();
                l = 0;
            } else if (l > kUltimaDoAberto) {
                // The row that follows opens the page, because the heading needs that row's data.
                // The bill key is kept, so invoices carried over stay without the bill's columns.
                l = 0;
            }
        }
    }

private:
    void cabecalho(int pagina, const DocumentoAberto &d)
    {
        m_job.print(1, 1, m_c.empresa);
        m_job.printRight(1, 114, QStringLiteral("Impresso em ") + text::dateToStr(m_c.impressoEm), print::RightEdge::EndsAt);
        m_job.printCentered(3, 71, QStringLiteral("## RELACAO DE DOCUMENTOS SEM DATA DE ENTREGA ##"));
        m_job.printCentered(4, 71, tracos(49));
        m_job.print(5, 1, m_c.empresa.trimmed());
        m_job.printRight(5, 137, QStringLiteral("Pagina:  ") + inteiro(pagina), print::RightEdge::EndsAt);
        m_job.print(6, 1,
                    m_c.de ? QString::fromUtf8("Comprovantes de Entrega Abertos no Período de :  ") + text::dateToStr(*m_c.de)
                                 + QString::fromUtf8(" até ") + text::dateToStr(m_c.ate)
                           : QString::fromUtf8("Comprovantes de Entrega Abertos até:  ") + text::dateToStr(m_c.ate),
                    print::Bold);
        m_job.print(7, 1, tracos(137));
        m_job.print(8, 1, QStringLiteral("BO    FIL  N.FISCAL-SV ENTRADA   REMETENTE                  DESTINATARIO               DESTINO"
                                         "    VOLS    PESO  VALOR NOTA  DIAS  CTRC   "));
        m_job.print(9, 1, tracos(137));
        m_job.print(11, 1, QStringLiteral("Filial Destino: ") + d.filialDestino);
        m_job.print(11, 40, QStringLiteral("Entrega em:  ") + inteiro(d.prazo) + QStringLiteral(" Dias"));
    }
    void totais(int l, const SomaDoAberto &s)
    {
        m_job.print(l + 2, 1, tracos(137));
        m_job.print(l + 3, 1, QStringLiteral("Total Geral :    ") + inteiro(s.despachos) + QStringLiteral("  Despachos"));
        m_job.printNumber(l + 3, 98, QStringLiteral("#####"), s.volumes);
        m_job.printNumber(l + 3, 106, QStringLiteral("#####"), s.peso);
        m_job.printNumber(l + 3, 115, QStringLiteral("#####.00"), s.valor);
        // The label takes 17 of the 32 characters, which leaves 15 for the login.
        m_job.print(l + 5, 1, (QStringLiteral("Emitido por :    ") + m_c.login).left(32));
    }

    print::TextJob &m_job;
    const CabecalhoDoAberto &m_c;
};

// ---- the memo ----

constexpr int kUltimaDoMemorando = 24;

void cabecalhoDoMemorando(print::TextJob &job, const CabecalhoDoMemorando &c, const ClienteDoComprovante &cliente)
{
    job.printCentered(1, 40, c.somenteNaoEnviadas ? QStringLiteral("MEMORANDO") : QStringLiteral("MEMORANDO TODAS AS NFS"));
    job.print(1, 1, c.empresa.left(25));
    job.printRight(1, 81, c.cidade.left(12) + u',' + text::dateToStr(c.data), print::RightEdge::EndsAt);
    job.print(2, 1, QStringLiteral("PERIODO DE ") + text::dateToStr(c.inicio) + QStringLiteral(" A ") + text::dateToStr(c.fim)
                        + QStringLiteral("- TIPO DE PERIODO ") + c.tipoDePeriodo.toUpper());
    job.print(3, 1, QStringLiteral("A"));
    job.print(4, 1, cliente.razaoSocial.left(30).trimmed() + QStringLiteral(" -  CNPJ ") + cliente.cnpj);
    job.print(6, 1, QStringLiteral("PREZADOS SENHORES,"));
    job.print(7, 1, QStringLiteral("COM REFERENCIA AO  ASSUNTO  ABAIXO  AGRADECERIAMOS  QUE  V.S.as  DISPENSAREM  SUA"));
    job.print(8, 1, QStringLiteral("HABITUAL ATENCAO."));
    job.print(9, 1, tracos(81));
    job.print(10, 1, c.porNota ? QStringLiteral("NF       SV DT.EMISSAO DT.ENTREGA  DG       NF       SV DT.EMISSAO DT.ENTREGA  DG")
                               : QStringLiteral("CTRC     SV DT.EMISSAO DT.ENTREGA  DG       CTRC     SV DT.EMISSAO DT.ENTREGA  DG"));
    job.print(11, 1, tracos(81));
}

} // namespace

// ---- bills delivered per day ----

QList<ConhecimentoEntregue> conhecimentosEntregues(const data::DataPacket &p)
{
    return linhas<ConhecimentoEntregue>(p, [](const Linha &r) {
        ConhecimentoEntregue b{r.texto("Remetente"), r.texto("Destinatario"), r.texto("Conhecimento"), r.texto("CifFob"),
                               r.texto("Fatura"), r.momento("DataDeEntrega"), r.numero("Volumes"), r.numero("Peso"),
                               r.numero("PesoCubado"), r.numero("ValorDaNota"), r.numero("FreteTotal"),
                               r.texto("SituacaoDaImpressaoDoCtrc") == QLatin1String("CANCELADO")};
        // A cancelled bill stays in the list and still counts as one; these four figures are
        // cleared so that they add nothing to their sums.
        if (b.cancelado)
            b.volumes = b.peso = b.valorDaNota = b.freteTotal = 0;
        return b;
    });
}

print::TextSettings configuracaoDosEntregues()
{
    print::TextSettings s = relatorio(print::Pitch::S17cpp, 66, 133, "Relatório de Conhecimentos Entregues");
    s.preview.look = print::PageLook::Striped;
    s.preview.zoom = -1;
    return s;
}

void imprimeEntregues(print::TextJob &job, const CabecalhoDosEntregues &c, bool sintetico, const QList<ConhecimentoEntregue> &bills)
{
    Entregues(job, c, sintetico).imprime(bills);
}

// ---- proof-of-delivery list ----

QList<NotaEntregue> notasEntregues(const data::DataPacket &p)
{
    return linhas<NotaEntregue>(
        p, [](const Linha &r) { return NotaEntregue{r.cliente(), r.texto("NotaFiscal"), r.momento("DataDeEntrega")}; });
}

print::TextSettings configuracaoDosComprovantes()
{
    return relatorio(print::Pitch::S10cpp, 66, 80, "RELACAO DE COMPROVANTES DE ENTREGA");
}

// Prints one section per client, made of consecutive notes with equal CNPJ; it starts on a new
// page and ends with a receipt to sign. Notes of one client that are not together would get
// several sections.
void imprimeComprovantes(print::TextJob &job, const QString &empresa, const QDate &impressoEm, const QList<NotaEntregue> &notas)
{
    qsizetype i = 0;
    while (i < notas.size()) {
        const ClienteDoComprovante &cliente = notas[i].cliente;
        if (i > 0)
            job.newPage();
        cabecalhoDoComprovante(job, empresa, impressoEm, cliente);
        int l = 13, coluna = 1;
        for (; i < notas.size() && notas[i].cliente.cnpj == cliente.cnpj; ++i) {
            if (l > kUltimaDoComprovante) {
                job.newPage();
                cabecalhoDoComprovante(job, empresa, impressoEm, cliente);
                l = 13;
            }
            job.print(l, coluna, notas[i].notaFiscal);
            job.print(l, coluna + 10, data(notas[i].entrega));
            coluna += 28;
            // The start column goes 1, 29, 57 and then 85, which is past 84, so each line takes
            // three notes.
            if (coluna > 3 * 28) {
                coluna = 1;
                ++l;
            }
        }
        // This is the last line really used: four notes fill 13 and begin 14, giving 14; three
        // notes leave l on an empty 14, giving 13.
        int ultima = coluna > 1 ? l : l - 1;
        if (ultima >= kUltimaComRecibo) {
            job.newPage();
            cabecalhoDoComprovante(job, empresa, impressoEm, cliente);
            ultima = 11;
        }
        job.print(ultima + 2, 1, tracos(79));
        // With the name cut to 47 the sentence takes at most 13 + 47 + 20 = 80 characters, the
        // page width.
        job.print(ultima + 3, 1, QStringLiteral("Recebemos da ") + empresa.left(47) + QStringLiteral(" os comprovantes de "));
        job.print(ultima + 4, 1, QStringLiteral("entrega acima relacionados"));
        job.print(ultima + 7, 1, QStringLiteral("______________________________________________________  Data ______/_____/_____"));
        job.print(ultima + 8, 1, cliente.razaoSocial);
    }
}

// ---- documents without delivery date ----

QList<DocumentoAberto> documentosAbertos(const data::DataPacket &p)
{
    return linhas<DocumentoAberto>(p, [](const Linha &r) {
        DocumentoAberto d;
        d.filial = r.texto("Filial");
        d.siglaOrigem = r.texto("SiglaOrigem");
        d.filialDestino = r.texto("FilialDestino");
        d.rsRemetente = r.texto("RSRemetente");
        d.rsDestinatario = r.texto("RSDestinatario");
        d.filialLancamento = r.texto("FilialLancamento");
        d.controle = r.texto("Controle");
        d.notaFiscal = r.texto("NotaFiscal");
        d.conhecimento = r.texto("Conhecimento");
        d.servico = r.texto("Servico");
        d.cidadeDestino = r.texto("CidadeDestino");
        d.codigoDaOcorrencia = r.texto("CodigoDaOcorrencia");
        d.cadastro = r.momento("DataDeCadastro");
        d.volumes = r.numero("Volumes");
        d.peso = r.numero("Peso");
        d.valorDaNota = r.numero("ValorDaNota");
        d.prazo = r.valor("Prazo").toInt();
        d.dias = r.valor("Dias").toInt();
        return d;
    });
}

print::TextSettings configuracaoDosAbertos()
{
    return relatorio(print::Pitch::S17cpp, 66, 137, "RELACAO DE COMPROVANTES DE ENTREGA (ABERTO)");
}

void imprimeAbertos(print::TextJob &job, const CabecalhoDoAberto &c, const QList<DocumentoAberto> &docs)
{
    Abertos(job, c).imprime(docs);
}

// ---- the memo ----

QList<ItemDoMemorando> itensDoMemorando(const data::DataPacket &p, bool porNota)
{
    return linhas<ItemDoMemorando>(p, [porNota](const Linha &r) {
        // Null is kept apart from 0: an item without a days value prints blank in the memo, while
        // a zero prints as 0.
        const QVariant dias = r.valor("DiasGastosNaEntregaAlterado");
        return ItemDoMemorando{r.cliente(),
                               r.texto("FilialLancamento"),
                               r.texto("Controle"),
                               r.texto(porNota ? "NotaFiscal" : "Conhecimento"),
                               r.texto("Servico"),
                               r.momento("EmissaoAlterada"),
                               r.momento("DataDeEntrega"),
                               dias.isNull() ? std::nullopt : std::optional<int>(dias.toInt())};
    });
}

// Gives the distinct Controle values in the order they first appear; the set only answers whether
// one was seen. By invoice, a bill with three invoices gives three items but one entry here.
QStringList controlesDoMemorando(const QList<ItemDoMemorando> &itens)
{
    QStringList c;
    QSet<QString> vistos;
    for (const ItemDoMemorando &i : itens)
        if (!vistos.contains(i.controle)) {
            vistos.insert(i.controle);
            c.append(i.controle);
        }
    return c;
}

print::TextSettings configuracaoDoMemorando()
{
    return relatorio(print::Pitch::S10cpp, 33, 81, "RELACAO DE COMPROVANTES DE ENTREGA - MEMORANDO");
}

void imprimeMemorando(print::TextJob &job, const CabecalhoDoMemorando &c, const QList<ItemDoMemorando> &itens)
{
    const int passo = c.porNota ? 44 : 48;
    qsizetype i = 0;
    while (i < itens.size()) {
        const ClienteDoComprovante &cliente = itens[i].cliente;
        if (i > 0)
            job.newPage();
        cabecalhoDoMemorando(job, c, cliente);
        int l = 12, coluna = 1, naLinha = 0;
        for (; i < itens.size() && itens[i].cliente.cnpj == cliente.cnpj; ++i) {
            if (l > kUltimaDoMemorando) {
                job.newPage();
                cabecalhoDoMemorando(job, c, cliente);
                l = 12;
            }
            const ItemDoMemorando &it = itens[i];
            // Eight characters, the slash and two more take 11 places, so the text ends before the
            // date at offset 12.
            job.print(l, coluna, it.numero.left(8) + u'/' + it.servico.left(2));
            job.print(l, coluna + 12, data(it.emissaoAlterada));
            job.print(l, coluna + 23, data(it.entrega));
            job.print(l, coluna + 35, it.dias ? inteiro(*it.dias) : QString());
            coluna += passo;
            if (++naLinha == 2) {
                naLinha = 0;
                coluna = 1;
                ++l;
            }
        }
        job.print(30, 1, tracos(79));
        job.print(31, 1, QStringLiteral("PROTOCOLO: FAVOR DEVOLVER A SEGUNDA VIA ASSINADA."));
        job.print(32, 1, QStringLiteral("CORDIAIS SAUDACOES."));
    }
}

} // namespace cv::delivery::comprovantes
