/*
 * Turns a choice of period, branches and payers' series into a parameterised statement, reads the
 * grouped rows back and lays them out as paged text or as a spreadsheet. The rows go from
 * linhasPorSetor through ordenaPorSetor to one of the two bodies, which find their breaks by
 * comparing neighbouring rows, so rows sorted for another choice would give repeated headings and
 * split totals. The level indices 0 to 4 tie the two level tables to the two level functions, and
 * an unknown level name is skipped wherever a chain is read. Both bodies share PaginasPorSetor,
 * whose line counter they advance themselves and test before printing a row.
 */
#include "loads/reports/NotasPorSetor.h"

#include "loads/reports/Consultas.h"
#include "platform/data/ClientDataSet.h"
#include "platform/office/Spreadsheet.h"
#include "platform/print/TextJob.h"
#include "platform/text/DateFormat.h"
#include "shell/PainelDePesquisa.h"

#include <QMap>

#include <algorithm>
#include <cmath>

namespace cv::loads::reports {

namespace {

data::Param pr(const QString &n, const QVariant &v) { return data::Param{n, v}; }

struct Nivel {
    const char *nome, *agrupado;
};
// The level table: what the statement groups by; the row's key and printed value follow.
constexpr Nivel kNiveis[] = {{"Filial", "Cnh.FilialDestino"}, {"Grupo", "Grp.ChaveDoGrupo"}, {"Setor", "Cnh.ChaveDoSetor"},
                             {"Data", "Cnh.DataDeEmissao"}, {"Cliente", "Cnh.CnpjResponsavelPeloFrete"}};
// Parallel to kNiveis: index i here is the output column that orders the level grouped by
// kNiveis[i]. A level added or moved in one table must change in the other, in both switches below
// and in the bound of indiceDoNivel.
constexpr const char *kImpressos[] = {"Sigla", "NomeDoGrupo", "SetorImpressao", "DataDeEmissao", "ClienteRazaoSocial"};

// Exact, case-sensitive match against the table; -1 marks an unknown name and callers must test it
// before indexing.
int indiceDoNivel(const QString &nome)
{
    for (int i = 0; i < 5; ++i)
        if (nome == QLatin1String(kNiveis[i].nome))
            return i;
    return -1;
}

// The value that decides whether two rows belong to the same level group. It is kept apart from
// the printed text because two groups may print alike, such as two sectors with the same name, and
// must still break. Index 4, the client, falls to the default.
QString chaveDoNivel(int nivel, const LinhaPorSetor &l)
{
    switch (nivel) {
    case 0: return l.filialDestino.trimmed();
    case 1: return l.chaveDoGrupo.trimmed();
    case 2: return l.chaveDoSetor.trimmed();
    case 3: return text::dateToStr(l.emissao);
    default: return l.cnpj.trimmed();
    }
}

QString impressoDoNivel(int nivel, const LinhaPorSetor &l)
{
    switch (nivel) {
    case 0: return l.sigla.trimmed();
    case 1: return l.nomeDoGrupo.trimmed();
    case 2: return l.setorImpressao.trimmed();
    case 3: return text::dateToStr(l.emissao);
    default: return l.razaoSocial.trimmed();
    }
}

// Rounds to four decimals, halves away from zero: 1.23456 becomes 1.2346. Somas applies it to each
// row before adding, so a total is the sum of rounded rows and not the rounding of a raw sum.
double r4(double v) { return std::round(v * 10000.0) / 10000.0; }

struct Somas {
    // linhas counts the rows added, not the invoices; the newer body uses it to leave out the
    // total of a group with a single row.
    int linhas = 0, notas = 0, entregas = 0;
    double peso = 0, valor = 0, frete = 0;
    void soma(const LinhaPorSetor &l)
    {
        ++linhas;
        notas += l.notas;
        entregas += l.entregas;
        peso += r4(l.peso);
        valor += r4(l.valorDaNota);
        frete += r4(l.frete);
    }
};

constexpr auto kMascaraNotas = u"######0";
constexpr auto kMascaraTotalNotas = u"#######";
constexpr auto kMascaraPeso = u"#######0.000";
constexpr auto kMascaraValor = u"############,##0.00";
constexpr auto kMascaraFrete = u"###,##0.00";

// Weight, value and freight have fixed columns, so rows and totals of both bodies line up under
// the headings; the column and mask of the invoice count vary with the caller.
void numeros(print::TextJob &job, int linha, int colunaDasNotas, const QString &mascaraDasNotas, int notas, double peso, double valor,
             double frete)
{
    job.printNumber(linha, colunaDasNotas, mascaraDasNotas, notas);
    job.printNumber(linha, 76, QString::fromUtf16(kMascaraPeso), peso);
    job.printNumber(linha, 90, QString::fromUtf16(kMascaraValor), valor);
    job.printNumber(linha, 120, QString::fromUtf16(kMascaraFrete), frete);
}

// The page head of both bodies; the payer's lines are the row's that opens the page.
class PaginasPorSetor {
public:
    // The job and the head data are held by reference and must outlive this object; the titles are
    // its own copy.
    PaginasPorSetor(print::TextJob &job, const CabecaPorSetor &cabeca, QString titulos)
        : m_job(job), m_cabeca(cabeca), m_titulos(std::move(titulos))
    {
    }
    int linha = 61;

    void cabecalho(const LinhaPorSetor &l)
    {
        // The job is already on its first page, so only later heads advance the paper.
        if (m_pagina > 0)
            m_job.newPage();
        ++m_pagina;
        m_job.print(1, 1, m_cabeca.dataHora);
        m_job.printCentered(1, 65, QStringLiteral("RELATORIO DE NOTAS FISCAIS POR SETOR"));
        m_job.printRight(1, 130, QStringLiteral("PAGINA: %1").arg(m_pagina), print::RightEdge::EndsAt);
        m_job.print(3, 1, l.razaoSocial.trimmed());
        m_job.print(4, 1, l.tipoDeEndereco.trimmed() + QStringLiteral("  ") + l.endereco.trimmed() + QStringLiteral(", ") + l.numero.trimmed());
        m_job.print(5, 1, l.bairroDoCliente.trimmed() + QStringLiteral(" - ") + l.cidade.trimmed() + QStringLiteral(" - ") + l.uf.trimmed());
        m_job.print(6, 1, l.cnpj.trimmed());
        m_job.printRight(6, 130, QStringLiteral("PERIODO ") + m_cabeca.inicio + QStringLiteral(" A ") + m_cabeca.fim,
                         print::RightEdge::EndsAt);
        m_job.print(7, 1, QString(129, u'-'));
        m_job.print(8, 1, m_titulos);
        m_job.print(9, 1, QString(129, u'-'));
        linha = 10;
    }
    bool primeira() const { return m_pagina == 0; }

private:
    print::TextJob &m_job;
    const CabecaPorSetor &m_cabeca;
    QString m_titulos;
    int m_pagina = 0;
};

} // namespace

// Case-sensitive, and the text may stand anywhere in the name.
bool clienteDoGrupoNovaQuib(const QString &nome) { return nome.contains(QLatin1String("NOVA QUIB")); }

QStringList filiaisDoGrupo(const QString &clienteConsultado, const QString &filialDaSessao)
{
    // For a client of the group the list is fixed and the session's branch plays no part, even
    // when it is not among the eight.
    if (clienteDoGrupoNovaQuib(clienteConsultado))
        return {QStringLiteral("01"), QStringLiteral("03"), QStringLiteral("04"), QStringLiteral("05"),
                QStringLiteral("07"), QStringLiteral("08"), QStringLiteral("10"), QStringLiteral("11")};
    return {filialDaSessao.trimmed()};
}

shell::ConsultaDoRelatorio consultaPorSetor(const EscolhaPorSetor &e)
{
    shell::ConsultaDoRelatorio q;
    QStringList grupo;
    const QStringList filiais = filiaisDoGrupo(e.clienteConsultado, e.filialDaSessao);
    for (qsizetype i = 0; i < filiais.size(); ++i) {
        // One marker per branch, named by position: a single branch gives ":Gf0", the group gives
        // ":Gf0" to ":Gf7". Marker and parameter must be built from the same index.
        grupo << QStringLiteral(":Gf%1").arg(i);
        q.params << pr(QStringLiteral("Gf%1").arg(i), filiais[i]);
    }
    q.params << pr(QStringLiteral("DataIni"), shell::inicioDoDia(e.inicio)) << pr(QStringLiteral("DataFim"), shell::fimDoDia(e.fim))
             << pr(QStringLiteral("Destino"), e.destino.isEmpty() ? QStringLiteral("%") : e.destino);

    // the ticked series of each client, clients by CNPJ and their series in order
    QMap<QString, QStringList> marcadas;
    // Unticked series are passed over before the map is touched, so a client with none ticked gets
    // no entry and can't produce an empty "in ()". A series listed twice for a client is taken
    // once.
    for (const SerieDoCliente &s : e.series)
        if (s.selecionado && !marcadas[s.cnpj].contains(s.serie))
            marcadas[s.cnpj].append(s.serie);
    QStringList termos;
    int c = 0;
    // The map runs in CNPJ order, so the same choice gives the same numbering however the list was
    // filled. A first client with series 1 and 3 ticked becomes Cnpj0 with Serie0_0 and Serie0_1.
    for (auto it = marcadas.begin(); it != marcadas.end(); ++it, ++c) {
        QStringList series = it.value();
        // Sorted as text, so "10" comes before "2"; this only settles the numbering of the
        // parameters.
        std::sort(series.begin(), series.end());
        QStringList marcas;
        for (qsizetype k = 0; k < series.size(); ++k) {
            marcas << QStringLiteral(":Serie%1_%2").arg(c).arg(k);
            q.params << pr(QStringLiteral("Serie%1_%2").arg(c).arg(k), series[k]);
        }
        q.params << pr(QStringLiteral("Cnpj%1").arg(c), it.key());
        termos << QStringLiteral("((Cnh.CnpjResponsavelPeloFrete=:Cnpj%1) and (Cnh.SerieDoConhecimento in (%2)))")
                      .arg(c)
                      .arg(marcas.join(QStringLiteral(", ")));
    }
    // no ticked series takes no bill, rather than every payer's
    const QString pagadores = termos.isEmpty() ? QStringLiteral(" and (1=0)") : QStringLiteral(" and (") + termos.join(QStringLiteral(" or ")) + u')';

    const QString juncoes = QString::fromLatin1(consulta::JuncoesPorSetor).arg(grupo.join(QStringLiteral(", ")));
    if (!e.novo) {
        q.sql = QLatin1String(consulta::NotasPorSetor) + juncoes + QLatin1String(consulta::PeriodoPorSetor) + pagadores +
                QLatin1String(e.agruparPorData ? consulta::AgrupamentoPorSetorEData : consulta::AgrupamentoPorSetor);
        return q;
    }
    QStringList agrupados, ordem;
    // An empty chain groups by branch, the same fallback imprimePorSetorNovo uses; the two must
    // agree or the body would break on a level the statement did not group by.
    for (const QString &n : e.niveis.isEmpty() ? QStringList{QStringLiteral("Filial")} : e.niveis) {
        const int i = indiceDoNivel(n);
        if (i < 0)
            continue;
        agrupados << QLatin1String(kNiveis[i].agrupado);
        ordem << QLatin1String(kImpressos[i]);
    }
    q.sql = QLatin1String(consulta::NotasPorSetorNovo) + juncoes + QLatin1String(consulta::FilialDoSetorNovo) +
            QLatin1String(consulta::PeriodoPorSetor) + pagadores + QStringLiteral(" Group by ") + agrupados.join(QStringLiteral(", ")) +
            QStringLiteral(" Order by ") + ordem.join(QStringLiteral(", "));
    return q;
}

// Walks the whole data set from its first record and leaves the cursor at the end.
QList<LinhaPorSetor> linhasPorSetor(data::ClientDataSet &ds)
{
    QList<LinhaPorSetor> out;
    auto campo = [&ds](const char *n) -> data::Field * {
        return ds.findField(QLatin1String(n));
    };
    // A column the data set does not have reads as empty text, or as 0 below, so one reader serves
    // statements with different columns. A missing date likewise leaves emissao invalid.
    auto t = [&](const char *n) { data::Field *f = campo(n); return f ? f->asString().trimmed() : QString(); };
    auto x = [&](const char *n) { data::Field *f = campo(n); return f ? f->asFloat() : 0.0; };
    for (ds.first(); !ds.eof(); ds.next()) {
        LinhaPorSetor l;
        l.cnpj = t("CnpjResponsavelPeloFrete");
        l.filialDestino = t("FilialDestino");
        l.chaveDoSetor = t("ChaveDoSetor");
        l.bairro = t("Bairro");
        l.codigoDoSetor = t("CodigoDoSetor");
        l.chaveDoGrupo = t("ChaveDoGrupo");
        l.nomeDoGrupo = t("NomeDoGrupo");
        l.sigla = t("Sigla");
        l.setorImpressao = t("SetorImpressao");
        l.notas = int(x("Notas"));
        l.entregas = int(x("Entregas"));
        l.peso = x("Peso");
        l.valorDaNota = x("ValorDaNota");
        l.frete = x("FreteTotal");
        if (data::Field *f = campo("DataDeEmissao"))
            l.emissao = f->asDateTime().date();
        l.razaoSocial = t("ClienteRazaoSocial");
        l.tipoDeEndereco = t("ClienteTipoDeEndereco");
        l.endereco = t("ClienteEndereco");
        l.numero = t("ClienteNumero");
        l.bairroDoCliente = t("ClienteBairro");
        l.cidade = t("ClienteCidade");
        l.uf = t("ClienteUf");
        out.append(l);
    }
    return out;
}

QList<LinhaPorSetor> ordenaPorSetor(const EscolhaPorSetor &e, QList<LinhaPorSetor> linhas)
{
    using Campo = std::function<QString(const LinhaPorSetor &)>;
    QList<Campo> campos;
    const Campo cnpj = [](const LinhaPorSetor &l) { return l.cnpj; };
    const Campo filial = [](const LinhaPorSetor &l) { return l.filialDestino; };
    const Campo bairro = [](const LinhaPorSetor &l) { return l.bairro; };
    const Campo codigo = [](const LinhaPorSetor &l) { return l.codigoDoSetor; };
    // Year first, so that comparing as text gives calendar order; an invalid date gives empty text
    // and sorts first.
    const Campo data = [](const LinhaPorSetor &l) { return l.emissao.toString(QStringLiteral("yyyyMMdd")); };
    if (e.novo) {
        // An empty chain leaves no fields to compare, and the stable sort then keeps the rows as
        // they came.
        for (const QString &n : e.niveis) {
            const int i = indiceDoNivel(n);
            if (i == 3)
                campos << data;
            else if (i >= 0)
                campos << [i](const LinhaPorSetor &l) { return impressoDoNivel(i, l); };
        }
    } else if (!e.agruparPorData) {
        campos = {cnpj, filial, bairro, codigo};
    } else if (e.datasNoSetor) {
        // The place of the date decides the nesting: last, each sector lists its dates; before the
        // district, as below, each day lists its sectors. imprimePorSetor relies on this for its
        // day and sector totals.
        campos = {cnpj, filial, bairro, codigo, data};
    } else {
        campos = {cnpj, filial, data, bairro, codigo};
    }
    // Fields are compared in turn and the first difference decides; rows equal in all of them keep
    // their incoming order.
    std::stable_sort(linhas.begin(), linhas.end(), [&](const LinhaPorSetor &a, const LinhaPorSetor &b) {
        for (const Campo &c : campos) {
            const int r = c(a).compare(c(b));
            if (r != 0)
                return r < 0;
        }
        return false;
    });
    return linhas;
}

void imprimePorSetor(print::TextJob &job, const EscolhaPorSetor &e, const CabecaPorSetor &cabeca, const QList<LinhaPorSetor> &linhas)
{
    PaginasPorSetor paginas(job, cabeca,
                            QStringLiteral("FILIAL      SETOR     NOME DO SETOR             GRUPO       QTD NOTAS              PESO        "
                                           "VALOR DA NOTA                FRETE"));
    const bool porData = e.agruparPorData, datasNoSetor = e.agruparPorData && e.datasNoSetor;
    QString filialDaSecao, dataImpressa, setorImpresso;
    // Each row is added to all four sums at once; each is cleared at its own break, except geral,
    // which runs to the end.
    Somas dia, setor, filial, geral;
    // Forgetting what was last printed makes the next row repeat its branch, date and sector, so a
    // page can be read on its own.
    auto abre = [&](const LinhaPorSetor &l) {
        paginas.cabecalho(l);
        // a new page prints the branch and the date again
        filialDaSecao.clear();
        dataImpressa.clear();
        setorImpresso.clear();
    };
    auto total = [&](const LinhaPorSetor &l, const QString &rotulo, int coluna, const Somas &s) {
        if (paginas.linha + 1 > 60)
            abre(l);
        // 83 dashes from column 47 end at column 129, level with the rules of the head.
        job.print(paginas.linha, 47, QString(83, u'-'));
        ++paginas.linha;
        job.print(paginas.linha, coluna, rotulo);
        numeros(job, paginas.linha, 49, QString::fromUtf16(kMascaraTotalNotas), s.notas, s.peso, s.valor, s.frete);
        ++paginas.linha;
    };
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        const LinhaPorSetor &l = linhas[i];
        const bool outroPagador = i > 0 && linhas[i - 1].cnpj != l.cnpj;
        if (paginas.linha > 60 || outroPagador)
            abre(l);
        // Also true right after a new page, when filialDaSecao was just cleared. A branch without
        // a sigla prints its code.
        if (l.filialDestino != filialDaSecao) {
            job.print(paginas.linha, 1, cabeca.siglas.value(l.filialDestino, l.filialDestino));
            paginas.linha += 2;
            filialDaSecao = l.filialDestino;
        }
        const QString data = text::dateToStr(l.emissao);
        // With dates inside the sector, each row is a date and prints it; otherwise the date is
        // printed only when it changes.
        if (porData && (datasNoSetor || data != dataImpressa)) {
            job.print(paginas.linha, 1, data);
            dataImpressa = data;
        }
        // The branch is part of the key, so the same sector under the next branch is printed
        // again.
        const QString chaveDoSetor = l.filialDestino + u'|' + l.chaveDoSetor;
        if (!(datasNoSetor && chaveDoSetor == setorImpresso)) {
            job.print(paginas.linha, 13, l.codigoDoSetor);
            job.print(paginas.linha, 23, l.bairro.left(25));
            const QString grupo = l.nomeDoGrupo.trimmed().left(12);
            job.print(paginas.linha, 49, grupo.isEmpty() ? QStringLiteral("NAO DEFINIDO") : grupo);
            setorImpresso = chaveDoSetor;
        }
        numeros(job, paginas.linha, 63, QString::fromUtf16(kMascaraNotas), l.notas, l.peso, l.valorDaNota, l.frete);
        for (Somas *s : {&dia, &setor, &filial, &geral})
            s->soma(l);
        ++paginas.linha;

        const LinhaPorSetor *proxima = i + 1 < linhas.size() ? &linhas[i + 1] : nullptr;
        // Having no next row counts as a branch break, which closes the open totals after the last
        // row. The two tests below read proxima only when outraFilial is false, so their order
        // guards against the null pointer.
        const bool outraFilial = !proxima || proxima->cnpj != l.cnpj || proxima->filialDestino != l.filialDestino;
        const bool outroSetor = outraFilial || proxima->chaveDoSetor != l.chaveDoSetor;
        const bool outraData = outraFilial || proxima->emissao != l.emissao;
        // Inner totals come before the branch's. A branch change closes the day even when the next
        // branch starts on the same date.
        if (porData && !datasNoSetor && outraData) {
            total(l, QStringLiteral("TOTAL DIA ") + data, 23, dia);
            ++paginas.linha;
            dia = {};
        }
        if (datasNoSetor && outroSetor) {
            total(l, QStringLiteral("TOTAL SETOR "), 23, setor);
            ++paginas.linha;
            setor = {};
        }
        if (outraFilial) {
            total(l, QStringLiteral("TOTAL FILIAL ") + l.filialDestino, 13, filial);
            job.print(paginas.linha, 1, QString(129, u'-'));
            paginas.linha += 2;
            // The day and sector sums are cleared here too, because they gather rows even in the
            // modes that print no total for them.
            filial = {};
            dia = {};
            setor = {};
        }
    }
    if (linhas.isEmpty())
        return;
    if (paginas.linha + 1 > 60)
        abre(linhas.last());
    job.print(paginas.linha, 47, QString(83, u'-'));
    ++paginas.linha;
    job.print(paginas.linha, 1, QStringLiteral("TOTAL GERAL"));
    numeros(job, paginas.linha, 49, QString::fromUtf16(kMascaraTotalNotas), geral.notas, geral.peso, geral.valor, geral.frete);
}

void imprimePorSetorNovo(print::TextJob &job, const QStringList &nomes, const CabecaPorSetor &cabeca, const QList<LinhaPorSetor> &linhas)
{
    QList<int> niveis;
    for (const QString &n : nomes)
        if (const int i = indiceDoNivel(n); i >= 0)
            niveis << i;
    // At least one level is guaranteed, so n - 1 below is never negative.
    if (niveis.isEmpty())
        niveis << 0;
    QString titulos = QStringLiteral("                                                            QTD NOTAS              PESO        "
                                     "VALOR DA NOTA                FRETE");
    for (qsizetype k = 0; k < niveis.size(); ++k) {
        const QString nome = QString::fromLatin1(kNiveis[niveis[k]].nome).toUpper();
        // Overwrites as many blanks as the name is long, which keeps the figures' headings in
        // place. Offset 8 * k is column 1 + 8 * k on paper, where the rows print that level.
        titulos.replace(8 * k, nome.size(), nome);
    }
    PaginasPorSetor paginas(job, cabeca, titulos);
    const qsizetype n = niveis.size();
    // Last key and printed text of each level; the totals print from impressos after the group's
    // last row.
    QStringList chaves(n), impressos(n);
    QList<Somas> somas(n);
    Somas geral;
    auto linhaNova = [&](const LinhaPorSetor &l) {
        if (paginas.linha > 60)
            paginas.cabecalho(l);
    };
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        const LinhaPorSetor &l = linhas[i];
        linhaNova(l);
        // The outermost level whose key changed; it and all the deeper ones are printed again.
        // With Filial, Grupo, Setor and a new group in the same branch it is 1: the group prints
        // at column 9 on its own line, the sector at column 17 on the line of the figures. If
        // nothing changed it stays n and only the figures print.
        qsizetype primeira = n;
        for (qsizetype k = 0; k < n; ++k)
            if (i == 0 || chaveDoNivel(niveis[k], l) != chaves[k]) {
                primeira = k;
                break;
            }
        for (qsizetype k = primeira; k < n; ++k) {
            chaves[k] = chaveDoNivel(niveis[k], l);
            impressos[k] = impressoDoNivel(niveis[k], l);
            job.print(paginas.linha, int(1 + 8 * k), impressos[k]);
            // Outer levels take a line each and restart their sum here, when the group opens; the
            // innermost shares its line with the figures and has no sum.
            if (k < n - 1) {
                ++paginas.linha;
                linhaNova(l);
                somas[k] = {};
            }
        }
        for (qsizetype k = 0; k + 1 < n; ++k)
            somas[k].soma(l);
        numeros(job, paginas.linha, 63, QString::fromUtf16(kMascaraNotas), l.notas, l.peso, l.valorDaNota, l.frete);
        geral.soma(l);
        ++paginas.linha;

        if (n < 2)
            continue;
        const LinhaPorSetor *proxima = i + 1 < linhas.size() ? &linhas[i + 1] : nullptr;
        // Looks ahead for the outermost level that ends with this row; after the last row that is
        // level 0, so all the open groups close.
        qsizetype quebra = -1;
        for (qsizetype k = 0; k + 1 < n; ++k)
            if (!proxima || chaveDoNivel(niveis[k], *proxima) != chaves[k]) {
                quebra = k;
                break;
            }
        if (quebra < 0)
            continue;
        // From the innermost group outwards, so a group's total stands before that of the group
        // holding it. With three levels and a new group next, only k = 1 is totalled; at a new
        // branch, k = 1 and then k = 0.
        for (qsizetype k = n - 2; k >= quebra; --k) {
            // The total of a single row would only repeat the line above it.
            if (somas[k].linhas <= 1)
                continue;
            const int coluna = int(1 + 8 * k);
            linhaNova(l);
            // The length makes the rule end at column 130 whatever its start: level 1 starts at
            // column 9 and takes 122 dashes.
            job.print(paginas.linha, coluna, QString(131 - coluna, u'-'));
            ++paginas.linha;
            linhaNova(l);
            job.print(paginas.linha, coluna, QStringLiteral("TOTAL ") + impressos[k]);
            numeros(job, paginas.linha, 63, QString::fromUtf16(kMascaraTotalNotas), somas[k].notas, somas[k].peso, somas[k].valor,
                    somas[k].frete);
            ++paginas.linha;
        }
        // Leaves a blank line after each closed group, even when its totals were left out.
        ++paginas.linha;
    }
    if (linhas.isEmpty())
        return;
    // Keeps the rule and the grand total on the same page, as in the older body.
    if (paginas.linha + 1 > 60)
        paginas.cabecalho(linhas.last());
    job.print(paginas.linha, 1, QString(130, u'-'));
    ++paginas.linha;
    job.print(paginas.linha, 1, QStringLiteral("TOTAL GERAL"));
    numeros(job, paginas.linha, 63, QString::fromUtf16(kMascaraTotalNotas), geral.notas, geral.peso, geral.valor, geral.frete);
}

// 5 March gives MOVIMENTO0503.xlsx; without the year, the same day of another year gives the same
// name.
QString arquivoDoMovimento(const QDate &hoje) { return QStringLiteral("MOVIMENTO") + hoje.toString(QStringLiteral("ddMM")) + QStringLiteral(".xlsx"); }

office::Sheet planilhaPorSetor(const QList<LinhaPorSetor> &linhas)
{
    office::Sheet s;
    s.name = QStringLiteral("MOVIMENTO");
    auto coluna = [](const char *titulo, const char *formato = "") {
        return office::SheetColumn{QLatin1String(titulo), 0, QLatin1String(formato)};
    };
    // Titles and row values are matched by position only, so both lists must change together. The
    // column "Setor" carries the row's bairro.
    s.columns = {coluna("FilialDestino"), coluna("Setor"), coluna("CodigoDoSetor"), coluna("NomeDoGrupo"), coluna("Notas"),
                 coluna("Entregas"), coluna("Peso", "#,##0.000"), coluna("ValorDaNota", "#,##0.00"), coluna("FreteTotal", "#,##0.00"),
                 coluna("DataDeEmissao")};
    // One sheet row per report row, in the order received and with no totals; an invalid date
    // leaves its cell empty.
    for (const LinhaPorSetor &l : linhas)
        s.rows.append({l.filialDestino, l.bairro, l.codigoDoSetor, l.nomeDoGrupo, l.notas, l.entregas, l.peso, l.valorDaNota, l.frete,
                       l.emissao.isValid() ? QVariant(l.emissao) : QVariant()});
    return s;
}

} // namespace cv::loads::reports
