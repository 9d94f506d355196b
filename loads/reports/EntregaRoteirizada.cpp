/*
 * Builds the statements for the routed delivery lists, reads their rows and prints them as a text
 * job by group and sector. Each statement is joined from fixed parts, and the values travel as
 * named parameters beside it. The rows are sorted once after reading; the printing relies on that
 * order, since it closes a sector or a group as soon as the next row differs. Totals are gathered
 * in the same pass for sender, sector, group and the whole list.
 */
#include "loads/reports/EntregaRoteirizada.h"

#include "loads/reports/ConsultasDaEntrega.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/TextJob.h"
#include "platform/text/DateFormat.h"

#include <algorithm>

namespace cv::loads::reports {

namespace {

// Text is the default type; the one date, in consultaDoRoteiroAntigo, names its own.
data::Param parametroDaEntrega(const QString &n, const QVariant &v, data::FieldType t = data::FieldType::String) { return data::Param{n, v, t}; }

// `in` lists: one parameter per ticked item, named after the list.
QString listaDaEntrega(const QString &nome, const QStringList &itens, data::Params &params)
{
    QStringList nomes;
    for (qsizetype i = 0; i < itens.size(); ++i) {
        const QString n = nome + QString::number(i);
        nomes << QLatin1Char(':') + n;
        params << parametroDaEntrega(n, itens[i]);
    }
    return nomes.join(QStringLiteral(", "));
}

// A column missing from the result reads as empty text, which lets one reader serve statements
// with different columns. The text is not trimmed here, so comparisons have to do it.
QString textoDaEntrega(data::ClientDataSet &ds, const char *campo)
{
    const data::Field *f = ds.findField(QLatin1String(campo));
    return f ? f->asString() : QString();
}

double numeroDaEntrega(data::ClientDataSet &ds, const char *campo)
{
    const data::Field *f = ds.findField(QLatin1String(campo));
    return f ? f->asFloat() : 0.0;
}

// One set of totals; the printout keeps one for each level and adds every row to all the levels it
// belongs to.
struct SomasDaEntrega {
    double entregas = 0, peso = 0, valor = 0;
    void soma(double e, double p, double v)
    {
        entregas += e;
        peso += p;
        valor += v;
    }
};

} // namespace

// Joins the bills' part and the orders' part, with the union between them only when both are
// wanted. Each parameter is added in the branch whose text needs it, so the list matches the
// statement. The title may be null when the caller wants just the query.
shell::ConsultaDoRelatorio consultaDaEntregaRoteirizada(const EscolhaDaEntregaRoteirizada &e, QString *titulo)
{
    shell::ConsultaDoRelatorio q;
    q.params << parametroDaEntrega(QStringLiteral("Filial"), e.filial.left(2));
    if (e.notas) {
        q.sql = QLatin1String(consulta::EntregaDasNotas);
        q.params << parametroDaEntrega(QStringLiteral("Entrega"), QStringLiteral("AGUARDANDO ENTREGA"))
                 << parametroDaEntrega(QStringLiteral("Embarque"), QStringLiteral("AGUARDANDO EMBARQUE"));
    }
    if (e.pedidos) {
        if (e.notas)
            q.sql += QLatin1String(consulta::UniaoDaEntregaRoteirizada);
        q.sql += QLatin1String(consulta::EntregaDosPedidos);
        // beside the bills every firm's orders go, whichever firm is chosen
        if (e.notas || e.empresa.trimmed().isEmpty()) {
            q.sql += QLatin1String(consulta::PedidosDaFilial);
        } else {
            q.sql += QLatin1String(consulta::PedidosDaEmpresa);
            q.params << parametroDaEntrega(QStringLiteral("FR"), QStringLiteral("FR")) << parametroDaEntrega(QStringLiteral("Empresa"), e.empresa.trimmed());
        }
    }
    if (titulo)
        *titulo = e.notas && e.pedidos ? QStringLiteral("NOTAS FISCAIS E PEDIDOS")
                  : e.notas             ? QStringLiteral("NOTAS FISCAIS")
                                        : QStringLiteral("PEDIDOS");
    return q;
}

namespace {

// The parts of the newer screen's statement, the old documents' or the whole rows'.
shell::ConsultaDoRelatorio partesDoRoteiro(const EscolhaDoRoteiro &e, bool antigas)
{
    shell::ConsultaDoRelatorio q;
    q.params << parametroDaEntrega(QStringLiteral("Filial"), e.filial.left(2));
    QStringList partes;
    const QString notas = QLatin1String(antigas ? consulta::RoteiroAntigoDasNotas : consulta::RoteiroDasNotas);
    const QString fimDasNotas = antigas ? QLatin1String(consulta::RoteiroAgrupadoDasNotas) : QString();
    // Two of the sources use the shipment state. The flag lets its parameter be added once, even
    // when both are ticked.
    bool comSituacoes = false;
    if (e.minhaFilial) {
        partes << notas + QLatin1String(consulta::GrupoNaFilialAtual) + QLatin1String(consulta::JuncaoDoGrupo) +
                      QLatin1String(consulta::NotasNaMinhaFilial) + fimDasNotas;
        comSituacoes = true;
    }
    if (e.outrasFiliais) {
        // The list goes in as Embarque0, Embarque1 and so on, while the state that follows is
        // plain Embarque.
        partes << notas + QLatin1String(consulta::GrupoNaFilialDestino) + QLatin1String(consulta::JuncaoDoGrupo) +
                      QLatin1String(consulta::NotasEmOutrasFiliais) + listaDaEntrega(QStringLiteral("Embarque"), e.filiaisDeEmbarque, q.params) +
                      QLatin1String(consulta::NotasParaMinhaFilial) + QStringLiteral(":Embarque") + fimDasNotas;
        comSituacoes = true;
    }
    if (e.emViagem) {
        partes << notas + QLatin1String(consulta::GrupoNaFilialDestino) + QLatin1String(consulta::JuncaoDoGrupo) +
                      QLatin1String(consulta::NotasEmOutrasFiliais) + listaDaEntrega(QStringLiteral("Viagem"), e.filiaisEmViagem, q.params) +
                      QLatin1String(consulta::NotasParaMinhaFilial) + QStringLiteral(":EmViagem") + fimDasNotas;
        q.params << parametroDaEntrega(QStringLiteral("EmViagem"), QStringLiteral("EM VIAGEM"));
    }
    // Added after the parts are built, because only then is it known whether one of them needs the
    // state.
    if (comSituacoes)
        q.params << parametroDaEntrega(QStringLiteral("Embarque"), QStringLiteral("AGUARDANDO EMBARQUE"));
    if (e.minhaFilial)
        q.params << parametroDaEntrega(QStringLiteral("Entrega"), QStringLiteral("AGUARDANDO ENTREGA"));
    if (e.pedidos) {
        // The bracket closes the list of firms; the condition for old orders and the grouping can
        // follow only after it.
        partes << QLatin1String(antigas ? consulta::RoteiroAntigoDosPedidos : consulta::RoteiroDosPedidos) +
                      QLatin1String(consulta::GrupoNaFilialDoPedido) + QLatin1String(consulta::JuncaoDoGrupo) +
                      QLatin1String(consulta::PedidosParaMinhaFilial) + listaDaEntrega(QStringLiteral("Empresa"), e.empresas, q.params) +
                      QStringLiteral(")") + (antigas ? QLatin1String(consulta::PedidoAntigo) : QLatin1String()) +
                      (antigas ? QLatin1String(consulta::RoteiroAgrupadoDosPedidos) : QLatin1String());
    }
    q.sql = partes.join(QLatin1String(consulta::UniaoDoRoteiro));
    return q;
}

} // namespace

shell::ConsultaDoRelatorio consultaDoRoteiro(const EscolhaDoRoteiro &e) { return partesDoRoteiro(e, false); }

// The same parts in their old-document form, plus the reference date. It is sent as midnight of
// the given day and typed as a date with time.
shell::ConsultaDoRelatorio consultaDoRoteiroAntigo(const EscolhaDoRoteiro &e, const QDate &hoje)
{
    shell::ConsultaDoRelatorio q = partesDoRoteiro(e, true);
    q.params << parametroDaEntrega(QStringLiteral("DataDeEmissao"), QDateTime(hoje, QTime(0, 0)), data::FieldType::DateTime);
    return q;
}

// Reads the rows and puts them in the order the printout needs: branch, group order, sector,
// sender, recipient. Sorting here and not in the statement gives the same order whatever the
// server's collation.
QList<LinhaDaEntrega> linhasDaEntrega(data::ClientDataSet &ds)
{
    QList<LinhaDaEntrega> out;
    // The statements name the group's column in two ways. Which one is present is settled once,
    // before the loop, as it holds for the whole result.
    const bool porChave = ds.findField(QStringLiteral("ChaveDoGrupo")) != nullptr;
    for (ds.first(); !ds.eof(); ds.next()) {
        LinhaDaEntrega l;
        l.filialLancamento = textoDaEntrega(ds, "FilialLancamento").trimmed();
        l.controle = textoDaEntrega(ds, "Controle").trimmed();
        l.cnpjRemetente = textoDaEntrega(ds, "CnpjRemetente");
        l.cnpjDestinatario = textoDaEntrega(ds, "CnpjDestinatario");
        l.remetente = textoDaEntrega(ds, "Remetente");
        l.destinatario = textoDaEntrega(ds, "Destinatario");
        if (const data::Field *f = ds.findField(QStringLiteral("DataDeEmissao")))
            l.dataDeEmissao = f->asDateTime().date();
        l.valorDaNota = numeroDaEntrega(ds, "ValorDaNota");
        l.peso = numeroDaEntrega(ds, "Peso");
        l.filialGrupo = textoDaEntrega(ds, "FilialGrupo");
        l.ordemDoGrupo = textoDaEntrega(ds, "OrdemDoGrupo");
        l.grupo = textoDaEntrega(ds, porChave ? "ChaveDoGrupo" : "Grupo");
        l.nomeDoGrupo = textoDaEntrega(ds, "NomeDoGrupo");
        l.codigoDoSetor = textoDaEntrega(ds, "CodigoDoSetor");
        l.nomeDoSetor = textoDaEntrega(ds, "NomeDoSetor");
        out << l;
    }
    const auto chave = [](const LinhaDaEntrega &l) {
        return QStringList{l.filialGrupo.trimmed(), l.ordemDoGrupo.trimmed(), l.codigoDoSetor.trimmed(), l.cnpjRemetente.trimmed(),
                           l.cnpjDestinatario.trimmed()};
    };
    // The keys are compared field by field and the first difference decides. They are trimmed, so
    // "01 " and "01" stay together as they do in the printout's own comparisons; full ties keep
    // the order read.
    std::stable_sort(out.begin(), out.end(), [&](const LinhaDaEntrega &a, const LinhaDaEntrega &b) {
        const QStringList ka = chave(a), kb = chave(b);
        for (qsizetype i = 0; i < ka.size(); ++i)
            if (const int c = QString::compare(ka[i], kb[i]); c != 0)
                return c < 0;
        return false;
    });
    return out;
}

// The group is part of the key because a sector code may occur in more than one group. The bar
// keeps the two apart: group 1 with sector 23 gives "1|23", group 12 with sector 3 gives "12|3".
// The set of marked sectors has to be filled with keys of this form.
QString chaveDoSetorMarcado(const QString &grupo, const QString &codigoDoSetor)
{
    return grupo.trimmed() + QLatin1Char('|') + codigoDoSetor.trimmed();
}

// Walks the sorted rows once with a single index through three nested loops: groups, the sectors
// of a group, the rows of a sector. L is the line being written; each body leaves it in its own
// state, and the closing lines count on that. The three bodies differ in what is printed between a
// sector's heading and its totals.
void imprimeEntregaRoteirizada(print::TextJob &job, const CabecaDaEntregaRoteirizada &cabeca, CorpoDaEntrega corpo,
                               const QList<LinhaDaEntrega> &linhas, const MarcasDaEntrega &marcas, const std::function<void()> &passo)
{
    // rows start up to the 60th line; nothing is printed past the 66th
    constexpr int UltimaDoCorpo = 60, UltimaDaPagina = 66;
    const QString regua(129, u'-');
    int pagina = 0, L = 0;
    // The heading's height depends on the letterhead. With two lines of it they stand on 3 and 4,
    // the rules and titles on 5 to 7, and the body starts at 8. The time is asked for anew on each
    // page when a function was given.
    auto cabecalho = [&] {
        if (pagina > 0)
            job.newPage();
        ++pagina;
        job.print(1, 1, cabeca.dataHora ? cabeca.dataHora() : QString());
        job.printCentered(1, 65, QStringLiteral("ROTEIRIZACAO DE ENTREGAS"));
        job.printRight(1, 130, QStringLiteral("Pagina: %1").arg(pagina), print::RightEdge::EndsAt);
        job.printCentered(2, 65, cabeca.titulo);
        int l = 3;
        for (const QString &t : cabeca.timbre)
            job.print(l++, 1, t);
        job.print(l++, 1, regua);
        job.print(l++, 1,
                  QStringLiteral("NOME DO GRUPO                SETOR   NOME DO SETOR                                      ENTREGAS         "
                                 "PESO         VLR DA NOTA"));
        job.print(l++, 1, regua);
        L = l;
    };
    auto numeros = [&](int linha, const SomasDaEntrega &s) {
        job.printNumber(linha, 90, QStringLiteral("#######"), s.entregas);
        job.printNumber(linha, 98, QStringLiteral("#######0.000"), s.peso);
        job.printNumber(linha, 120, QStringLiteral("###,##0.00"), s.valor);
    };
    // With marks on, the name is trimmed first so the asterisk stands right behind it. At most 25
    // characters and the mark end before column 30, where the sector begins.
    auto nomeDoGrupo = [&](const LinhaDaEntrega &l) {
        QString n = l.nomeDoGrupo.left(25);
        if (marcas.ativas) {
            n = n.trimmed();
            if (marcas.grupos.contains(l.grupo.trimmed()))
                n += QLatin1Char('*');
        }
        job.print(L, 1, n);
    };
    // The mark goes in column 37, so the name starts in column 38 with or without it. The line is
    // not advanced: in the simple body the totals go on this same line.
    auto cabecaDoSetor = [&](const LinhaDaEntrega &l) {
        job.print(L, 30, l.codigoDoSetor);
        if (marcas.ativas && marcas.setores.contains(chaveDoSetorMarcado(l.grupo, l.codigoDoSetor)))
            job.print(L, 37, QStringLiteral("*") + l.nomeDoSetor.left(48));
        else
            job.print(L, 38, l.nomeDoSetor.left(48));
    };
    // A new page goes on under the group's name, and the sector's heading inside a sector.
    auto quebra = [&](const LinhaDaEntrega &l, bool comSetor) {
        cabecalho();
        nomeDoGrupo(l);
        if (comSetor)
            cabecaDoSetor(l);
    };
    // Closing lines that would run past the page's foot start the next page.
    auto cabe = [&](int linhasDoFim, const LinhaDaEntrega &l, bool comSetor) {
        if (L + linhasDoFim - 1 > UltimaDaPagina)
            quebra(l, comSetor);
    };
    const auto trim = [](const QString &s) { return s.trimmed(); };
    const bool detalhado = corpo != CorpoDaEntrega::Simples;

    SomasDaEntrega geral;
    cabecalho();
    const qsizetype n = linhas.size();
    for (qsizetype i = 0; i < n;) {
        const LinhaDaEntrega &primeiro = linhas[i];
        if (L > UltimaDoCorpo)
            cabecalho();
        // The group's name shares its line with the first sector's heading, so L is not moved
        // here.
        nomeDoGrupo(primeiro);
        SomasDaEntrega grupo;
        while (i < n && trim(linhas[i].grupo) == trim(primeiro.grupo)) {
            const LinhaDaEntrega &cabecaSetor = linhas[i];
            // The sector's heading is left out of the break because it is printed right after it.
            if (L > UltimaDoCorpo)
                quebra(cabecaSetor, false);
            cabecaDoSetor(cabecaSetor);
            SomasDaEntrega setor;
            // Starts empty in each sector, so a recipient served in two sectors counts in both.
            QString ultimo;   // the last counted recipient
            // Adds a row to the sender, when one is given, and to the sector, the group and the
            // whole. A delivery is counted when the recipient differs from the last counted one:
            // rows for X, X and Y add 1, 0 and 1, so two deliveries, while weight and value are
            // added for all three.
            auto conta = [&](const LinhaDaEntrega &l, SomasDaEntrega *remetente) {
                const double entrega = trim(l.cnpjDestinatario) != ultimo ? 1 : 0;
                if (entrega)
                    ultimo = trim(l.cnpjDestinatario);
                if (remetente)
                    remetente->soma(entrega, l.peso, l.valorDaNota);
                setor.soma(entrega, l.peso, l.valorDaNota);
                grupo.soma(entrega, l.peso, l.valorDaNota);
                geral.soma(entrega, l.peso, l.valorDaNota);
                if (passo)
                    passo();
            };
            // The group is compared as well as the sector, since the next group may begin with the
            // same sector code.
            const auto noSetor = [&](qsizetype k) {
                return k < n && trim(linhas[k].grupo) == trim(primeiro.grupo) &&
                       trim(linhas[k].codigoDoSetor) == trim(cabecaSetor.codigoDoSetor);
            };
            if (corpo == CorpoDaEntrega::Simples) {
                for (; noSetor(i); ++i)
                    conta(linhas[i], nullptr);
            } else if (corpo == CorpoDaEntrega::Analitico) {
                for (; noSetor(i); ++i) {
                    const LinhaDaEntrega &l = linhas[i];
                    if (L > UltimaDoCorpo)
                        quebra(l, true);
                    conta(l, nullptr);
                    // L still stands on the previous row or on the sector's heading, also after a
                    // break, so the step down comes before the row is printed.
                    ++L;
                    // The asterisk marks a bill issued before the reference day; one of that same
                    // day has none, nor has one without a valid date.
                    if (marcas.ativas && l.dataDeEmissao.isValid() && marcas.hoje > l.dataDeEmissao)
                        job.print(L, 37, QStringLiteral("*") + l.remetente.left(20));
                    else
                        job.print(L, 38, l.remetente.left(20));
                    job.print(L, 61, l.destinatario.left(20));
                    job.print(L, 87, text::dateToStr(l.dataDeEmissao));
                    for (qsizetype k = 0; k < l.notas.size(); ++k) {
                        if (k > 0)
                            ++L;
                        // the numbers that do not fit go on under the repeated headings
                        if (L > UltimaDoCorpo) {
                            quebra(l, true);
                            ++L;
                        }
                        job.printRight(L, 110, QStringLiteral("NF: ") + l.notas[k].trimmed(), print::RightEdge::EndsAt);
                    }
                }
            } else {
                // Here L is moved to a free line before the rows, and after each sender it again
                // points to the next free one, unlike the analytic body, which stays on the last
                // line written.
                ++L;
                while (noSetor(i)) {
                    const LinhaDaEntrega &l = linhas[i];
                    if (L > UltimaDoCorpo) {
                        quebra(l, true);
                        ++L;
                    }
                    job.print(L, 38, l.remetente.left(20));
                    SomasDaEntrega remetente;
                    const QString cnpj = trim(l.cnpjRemetente);
                    // One line per sender: its rows are added up first and the figures printed
                    // afterwards on the line that already has the name. The sort brings a sender's
                    // rows together within the sector.
                    for (; noSetor(i) && trim(linhas[i].cnpjRemetente) == cnpj; ++i)
                        conta(linhas[i], &remetente);
                    numeros(L, remetente);
                    ++L;
                }
            }
            // The loops above took at least the heading's row, so i - 1 is a row of this sector
            // and carries the names a new page has to repeat.
            const LinhaDaEntrega &ultimaDoSetor = linhas[i - 1];
            if (detalhado) {
                // past the foot, the sector's heading opens the new page above its totals
                cabe(3, ultimaDoSetor, true);
                // Steps off the last row or the repeated heading. After the sender body, which
                // already stands on a free line, this leaves a blank line above the total.
                ++L;
                job.print(L, 30, QStringLiteral("SETOR"));
            }
            numeros(L, setor);
            ++L;
            if (detalhado) {
                job.print(L, 30, QString(100, u'-'));
                ++L;
            }
        }
        const LinhaDaEntrega &ultimaDoGrupo = linhas[i - 1];
        // Detailed bodies need three lines: the total, a blank and the double rule. The simple one
        // first draws the dashes that the detailed ones already have under each sector, which
        // makes four.
        cabe(detalhado ? 3 : 4, ultimaDoGrupo, false);
        if (!detalhado) {
            job.print(L, 30, QString(100, u'-'));
            ++L;
        }
        job.print(L, 30, QStringLiteral("GRUPO"));
        numeros(L, grupo);
        job.print(L + 2, 1, QString(129, u'='));
        L += 3;
    }
    // The grand total leaves one line free above it, so the check is for L + 1. It is printed for
    // an empty list too, with zeros under the first page's heading.
    if (L + 1 > UltimaDaPagina)
        cabecalho();
    ++L;
    job.print(L, 30, QStringLiteral("TOTAL"));
    numeros(L, geral);
}

} // namespace cv::loads::reports
