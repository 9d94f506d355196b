/*
 * Builds the statement for the bills awaiting a trip, reads its rows and prints them with breaks
 * by destination branch, group and printed line. The query function only joins statement pieces
 * and binds their parameters; the caller opens the search and hands the data set to the reader,
 * which also collects the city names. The printer finds its breaks by comparing neighbouring rows,
 * so rows of one branch, group or line must arrive together or they print as separate runs. Sums
 * rise from the line to the group to the report.
 */
#include "loads/reports/ViagemRoteirizada.h"

#include "loads/reports/ConsultasDaViagem.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/TextJob.h"

namespace cv::loads::reports {

namespace {

data::Param pr(const char *n, const QString &v) { return data::Param{QLatin1String(n), v}; }

struct SomasDaViagem {
    int notas = 0, entregas = 0;
    double peso = 0, valor = 0, frete = 0;
    void soma(const SomasDaViagem &s)
    {
        notas += s.notas;
        entregas += s.entregas;
        peso += s.peso;
        valor += s.valor;
        frete += s.frete;
    }
};

void numerosDaViagem(print::TextJob &job, int linha, const SomasDaViagem &s)
{
    job.printNumber(linha, 78, QStringLiteral("#######"), s.notas);
    job.printNumber(linha, 88, QStringLiteral("#######"), s.entregas);
    job.printNumber(linha, 95, QStringLiteral("#######0.000"), s.peso);
    job.printNumber(linha, 114, QStringLiteral("###,##0.00"), s.valor);
    job.printNumber(linha, 125, QStringLiteral("###,##0.00"), s.frete);
}

bool semSetor(const manifests::LinhaDoGrupo &l) { return l.codigoDoSetor.trimmed() == QLatin1String(SemSetor); }

// Rows of one printed line: a sector by its natural key, or, without sector, one delivery city.
bool mesmaLinha(const manifests::LinhaDoGrupo &a, const manifests::LinhaDoGrupo &b)
{
    if (semSetor(a) != semSetor(b))
        return false;
    // Without a sector the delivery place alone decides: two such rows with the same
    // localDeEntrega share a line even if their city codes differ.
    if (semSetor(a))
        return a.localDeEntrega.trimmed() == b.localDeEntrega.trimmed();
    return a.tipoDeSetor.trimmed() == b.tipoDeSetor.trimmed() && a.codigoDaCidade.trimmed() == b.codigoDaCidade.trimmed() &&
           a.codigoDoSetor.trimmed() == b.codigoDoSetor.trimmed();
}

bool mesmoGrupo(const manifests::LinhaDoGrupo &a, const manifests::LinhaDoGrupo &b)
{
    // The destination branch is part of the key, so a group never runs across a branch break and
    // the printer can look for that break at group starts only.
    return a.filialDestino.trimmed() == b.filialDestino.trimmed() && a.filialGrupo.trimmed() == b.filialGrupo.trimmed() &&
           a.grupo.trimmed() == b.grupo.trimmed();
}

} // namespace

shell::ConsultaDoRelatorio consultaDaViagem(const EscolhaDaViagem &e)
{
    shell::ConsultaDoRelatorio q;
    const bool todas = e.destino == QLatin1String(DestinoTodas), fr = e.destino == QLatin1String(DestinoFR);
    q.sql = QLatin1String(consulta::ViagemRoteirizada) +
            QLatin1String(todas ? consulta::ViagemParaTodas : fr ? consulta::ViagemParaFR : consulta::ViagemParaDestino);
    if (e.pedidos)
        q.sql += QLatin1String(consulta::PedidosDaViagem) + QLatin1String(todas ? consulta::PedidosParaTodas : consulta::PedidosParaDestino);
    // The parameters follow the pieces joined above: "TODAS" binds Origem, Situacao and FR; a
    // branch such as "02" binds Origem, Destino and Situacao; "FR" binds Origem and Destino. A
    // change to a piece's parameters has to be repeated here.
    q.params << pr("Origem", e.origem);
    if (!todas)
        q.params << pr("Destino", e.destino);
    if (!fr)
        q.params << pr("Situacao", QStringLiteral("AGUARDANDO EMBARQUE"));
    if (todas)
        q.params << pr("FR", QLatin1String(DestinoFR));
    return q;
}

QList<manifests::LinhaDoGrupo> linhasDaViagem(data::ClientDataSet &ds, QHash<QString, QString> &cidades)
{
    // The city name is optional: without that column the map stays as it came. When a delivery
    // place repeats, its last non-empty name wins.
    if (const data::Field *f = ds.findField(QStringLiteral("NomeDaCidade"))) {
        const data::Field *local = ds.findField(QStringLiteral("LocalDeEntrega"));
        for (ds.first(); !ds.eof(); ds.next())
            if (const QString nome = f->asString().trimmed(); local && !nome.isEmpty())
                cidades.insert(local->asString().trimmed(), nome);
    }
    return manifests::leLinhasDoGrupo(ds);
}

void imprimeViagemRoteirizada(print::TextJob &job, const CabecaDaViagem &cabeca, const QList<manifests::LinhaDoGrupo> &linhas,
                              const std::function<void()> &passo)
{
    int pagina = 0, linha = 61;
    QString filial;
    const QString tracos(134, u'-');
    // Reads `filial` by reference, so the branch must be set before the call. The page number runs
    // on through all branches, and the first page needs no page feed.
    auto cabecalho = [&] {
        if (pagina > 0)
            job.newPage();
        ++pagina;
        job.print(1, 1, cabeca.dataHora);
        job.printCentered(1, 67, QStringLiteral("NOTAS AGUARDANDO EMBARQUE"));
        job.printRight(1, 135, QStringLiteral("Pagina: %1").arg(pagina), print::RightEdge::EndsAt);
        job.print(4, 1, tracos);
        job.print(5, 1,
                  QStringLiteral("CODIGO  NOME DO GRUPO        SETOR   NOME DO SETOR       CIDADE                NOTAS  ENTREGAS        "
                                 "PESO      VLR DA NOTA      FRETE"));
        job.print(6, 1, tracos);
        job.print(7, 1, filial + QStringLiteral("  ") + cabeca.siglas.value(filial));
        linha = 9;
    };
    // a line starts only up to the 60th; past it the branch goes on under a new head
    auto abreLinha = [&] {
        if (linha <= 60)
            return false;
        cabecalho();
        return true;
    };
    SomasDaViagem relatorio;
    const qsizetype n = linhas.size();
    for (qsizetype i = 0; i < n;) {
        if (i == 0 || linhas[i].filialDestino.trimmed() != filial) {
            filial = linhas[i].filialDestino.trimmed();
            cabecalho();
        }
        qsizetype fimDoGrupo = i + 1;
        while (fimDoGrupo < n && mesmoGrupo(linhas[i], linhas[fimDoGrupo]))
            ++fimDoGrupo;
        const QString cabecaDoGrupo = (linhas[i].grupo.trimmed() + QStringLiteral("  ") + linhas[i].nomeDoGrupo.trimmed()).left(25);
        bool comCabeca = true;
        SomasDaViagem grupo;
        for (qsizetype k = i; k < fimDoGrupo;) {
            qsizetype fim = k + 1;
            while (fim < fimDoGrupo && mesmaLinha(linhas[k], linhas[fim]))
                ++fim;
            SomasDaViagem s;
            QString destinatario;
            for (qsizetype r = k; r < fim; ++r) {
                const manifests::LinhaDoGrupo &l = linhas[r];
                // Recipients A, A, B, A on one line give 4 bills and 3 deliveries, so the count
                // depends on the order of the rows.
                ++s.notas;
                // a delivery is each change of recipient from the row before, the first row one
                if (r == k || l.cnpjDestinatario.trimmed() != destinatario)
                    ++s.entregas;
                destinatario = l.cnpjDestinatario.trimmed();
                s.peso += l.peso;
                s.valor += l.valorDaNota;
                s.frete += l.freteTotal;
                if (passo)
                    passo();
            }
            // The group's name stands on its first line and again on the first line after a page
            // break inside the group.
            if (abreLinha())
                comCabeca = true;
            if (comCabeca)
                job.print(linha, 1, cabecaDoGrupo);
            comCabeca = false;
            const manifests::LinhaDoGrupo &l = linhas[k];
            if (semSetor(l)) {
                const QString cidade = cabeca.cidades.value(l.localDeEntrega.trimmed());
                job.print(linha, 58, cidade.isEmpty() ? QStringLiteral("NAO CADASTRADOS") : cidade.left(15));
            } else {
                // Cut to 25 characters, the sector fills columns 30 to 54 and stays clear of the
                // city at 58.
                job.print(linha, 30, (l.codigoDoSetor.trimmed() + QStringLiteral("  ") + l.bairro.trimmed()).left(25));
            }
            numerosDaViagem(job, linha, s);
            ++linha;
            grupo.soma(s);
            k = fim;
        }
        abreLinha();
        job.print(linha++, 30, QString(105, u'-'));
        abreLinha();
        numerosDaViagem(job, linha++, grupo);
        abreLinha();
        job.print(linha++, 1, tracos);
        ++linha;
        // Never reset between branches: with freights of 100 and 50 in two branches, the first
        // closes with a subtotal of 100 and the last with a grand total of 150.
        relatorio.soma(grupo);
        i = fimDoGrupo;

        // `i` already points past the group, so the end of the list is tested before the row is
        // read.
        const bool fimDaFilial = i == n || linhas[i].filialDestino.trimmed() != filial;
        if (!fimDaFilial)
            continue;
        abreLinha();
        job.print(linha++, 1, tracos);
        abreLinha();
        job.print(linha, 1, i == n ? QStringLiteral("TOTAL GERAL") : QStringLiteral("SUB TOTAL DA FILIAL"));
        numerosDaViagem(job, linha++, relatorio);
    }
}

} // namespace cv::loads::reports
