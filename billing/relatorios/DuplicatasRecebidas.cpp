#include "billing/relatorios/DuplicatasRecebidas.h"

#include "billing/relatorios/ConsultasDosRelatorios.h"
#include "platform/print/Report.h"
#include "platform/text/DateFormat.h"
#include "platform/text/NumberFormat.h"
#include "shell/Impressao.h"
#include "shell/PainelDePesquisa.h"

namespace cv::billing::relatorios {

namespace c = consultas;

namespace {

data::Params parametrosComuns(const CriteriosDasRecebidas &cr)
{
    data::Params p{{QStringLiteral("Estornado"), QStringLiteral("NAO")}, {QStringLiteral("Situacao"), QStringLiteral("LIQUIDADA")}};
    p += shell::parametrosDoPeriodo(cr.inicio, cr.fim, QStringLiteral("Inicio"), QStringLiteral("Fim"));
    return p;
}

QString dia(const QVariant &v) { return text::dateToStr(v.toDateTime().date()); }

struct SomasDasRecebidas {
    int quantidade = 0;
    double valor = 0, descontos = 0, acrescimos = 0, recebidos = 0;
};

// What both reports share: the page head, the styles and the money at its column.
class FolhaDasRecebidas {
public:
    FolhaDasRecebidas(const QString &titulo, print::PageDocument &doc) : m_doc(doc)
    {
        m_doc.setup = print::PageSetup::a4();
        m_doc.setup.marginsMm = {0, 0, 0, 0};
        m_doc.setup.title = titulo;
    }
    shell::TImpressao imp;
    void tamanho(int t, bool negrito = false)
    {
        imp.DefineFonte(QStringLiteral("Courier New"));
        imp.DefineCorDaFonte(Qt::black);
        imp.DefineTamanhoDaFonte(t);
        imp.Negrito(negrito);
    }
    void dinheiro(double v, int linha, double coluna) { imp.ImprimeValor(QStringLiteral("#,##0.00"), 10, linha, coluna, v); }
    void quantidade(int n, int linha, double coluna) { imp.ImprimeValor(QStringLiteral("#,##0"), 3, linha, coluna, n); }

    struct Cabecalho {
        double xData, xTitulo, xPeriodo;
        bool legenda;
        QList<std::pair<const char *, int>> titulos;
    };
    // The page head: the server's date, the page number, the title, the company, the period,
    // the legend where the report has one, and the column titles between two rules.
    void cabecalho(const Cabecalho &c, const QDate &hoje, const QString &razaoSocial, const CriteriosDasRecebidas &cr)
    {
        ++m_pagina;
        tamanho(10);
        imp.Imprime(text::dateToStr(hoje), 3, c.xData);
        imp.Imprime(QString::fromUtf8("Pág.:") + text::formatFloat(u"0", m_pagina), 3, 187);
        tamanho(12, true);
        imp.Imprime(m_doc.setup.title, 3, c.xTitulo);
        tamanho(7);
        imp.Imprime(razaoSocial.trimmed(), 5, 7);
        imp.Imprime(QString::fromUtf8("Período de : ") + text::dateToStr(cr.inicio) + QString::fromUtf8(" até ") + text::dateToStr(cr.fim), 5,
                    c.xPeriodo);
        if (c.legenda)
            imp.Imprime(QStringLiteral("Legenda (Campo D/A Dias Atraso) -> D/A = P/A (Pagamento Antecipado) | D/A = 0 (Pagamento em Dia) | "
                                       "D/A > 0 (Dias de Atraso)"),
                        6, 7);
        imp.LinhaHorizontal(true, 7, 7, 204);
        tamanho(7, true);
        for (const auto &[t, x] : c.titulos)
            imp.Imprime(QString::fromUtf8(t), 8, x);
        tamanho(7);
        imp.LinhaHorizontal(true, 9, 7, 204);
    }

private:
    print::PageDocument &m_doc;
    int m_pagina = 0;
};

struct ColunasDasRecebidas {
    int iEmpresa, iFatura, iSerie, iOrdem, iValor, iVencimento, iLiquidacao, iCnpj, iRazao, iDescontos, iAcrescimos, iRecebimentos,
        iPortador;
    explicit ColunasDasRecebidas(const data::DataPacket &l)
    {
        const auto i = [&](const char *n) { return l.indexOf(QLatin1String(n)); };
        iEmpresa = i("Empresa");
        iFatura = i("Fatura");
        iSerie = i("SerieDaFatura");
        iOrdem = i("Ordem");
        iValor = i("ValorDaDuplicata");
        iVencimento = i("Vencimento");
        iLiquidacao = i("Liquidacao");
        iCnpj = i("Cnpj");
        iRazao = i("RazaoSocial");
        iDescontos = i("Descontos");
        iAcrescimos = i("Acrescimos");
        iRecebimentos = i("Recebimentos");
        iPortador = i("DescricaoPortador");
    }
};

} // namespace

Selecao selecaoDasRecebidas(const CriteriosDasRecebidas &cr)
{
    Selecao s{QString::fromLatin1(c::DuplicatasRecebidas), parametrosComuns(cr)};
    s.params.append({QStringLiteral("Liquidada"), QStringLiteral("DUPLICATA LIQUIDADA")});
    if (!cr.cnpj.isEmpty()) {
        s.sql += QLatin1String(c::RecebidasDoCliente);
        s.params.append({QStringLiteral("Cnpj"), cr.cnpj});
    }
    s.sql += QLatin1String(c::RecebidasPorFatura);
    return s;
}

Selecao selecaoDasRecebidasPorPortador(const CriteriosDasRecebidas &cr)
{
    Selecao s{QString::fromLatin1(cr.portador.isEmpty() ? c::RecebidasPorPortador : c::RecebidasDeUmPortador), parametrosComuns(cr)};
    s.params.append({QStringLiteral("Liquidacao"), QStringLiteral("005")});
    if (!cr.portador.isEmpty())
        s.params.append({QStringLiteral("Portador"), cr.portador});
    s.sql += QLatin1String(c::RecebidasPorPortadorOrdem);
    return s;
}

QString diasDeAtraso(const QDate &vencimento, const QDate &liquidacao)
{
    const qint64 dias = vencimento.daysTo(liquidacao);
    return dias < 0 ? QStringLiteral("P/A") : text::formatFloat(u"#0", double(dias)).rightJustified(2);
}

print::PageDocument relatorioDasRecebidas(const data::DataPacket &linhas, const CriteriosDasRecebidas &cr, const QDate &hoje,
                                          const QString &razaoSocial)
{
    print::PageDocument doc;
    FolhaDasRecebidas f(QStringLiteral("Relatório de Duplicatas Recebidas"), doc);
    print::Canvas canvas(doc);
    f.imp.DefineSistema(&canvas);
    shell::TImpressao &imp = f.imp;
    const FolhaDasRecebidas::Cabecalho titulos{7, 57, 75, true, {{"CNPJ", 7}, {"Cliente", 35}, {"Fatura", 71}, {"Ordem", 85}, {"Vecto", 102},
                                                                 {"Pagto (D/A)", 120}, {"Valor", 147}, {"Desconto", 157}, {"Acréscimo", 173},
                                                                 {"Recebido", 192}}};
    const auto cabecalho = [&] { f.cabecalho(titulos, hoje, razaoSocial, cr); };
    const ColunasDasRecebidas k(linhas);
    SomasDasRecebidas total;
    cabecalho();
    int L = 11;
    for (const data::Row &r : linhas.rows) {
        if (L > 70) {
            imp.NovaPagina();
            cabecalho();
            L = 11;
        }
        f.tamanho(7);
        const QVariant d = r.value(k.iDescontos), a = r.value(k.iAcrescimos), rec = r.value(k.iRecebimentos);
        if (!d.isNull())
            f.dinheiro(d.toDouble(), L, 153);
        if (!a.isNull())
            f.dinheiro(a.toDouble(), L, 171);
        if (!rec.isNull())
            f.dinheiro(rec.toDouble() + a.toDouble(), L, 189);
        imp.Imprime(r.value(k.iCnpj).toString(), L, 7);
        imp.Imprime(r.value(k.iRazao).toString().left(20), L, 35);
        imp.Imprime(r.value(k.iFatura).toString(), L, 68);
        imp.Imprime(r.value(k.iOrdem).toString(), L, 82);
        imp.Imprime(dia(r.value(k.iVencimento)), L, 95);
        imp.Imprime(dia(r.value(k.iLiquidacao)), L, 113);
        imp.Imprime(diasDeAtraso(r.value(k.iVencimento).toDate(), r.value(k.iLiquidacao).toDate()), L, 130);
        f.dinheiro(r.value(k.iValor).toDouble(), L, 139);
        ++total.quantidade;
        total.valor += r.value(k.iValor).toDouble();
        total.descontos += d.toDouble();
        total.acrescimos += a.toDouble();
        total.recebidos += rec.toDouble() + a.toDouble();
        ++L;
    }
    imp.LinhaHorizontal(true, L, 7, 204);
    f.tamanho(7, true);
    imp.Imprime(QStringLiteral("Total Recebido no Periodo >>"), L + 1, 7);
    f.tamanho(7);
    f.quantidade(total.quantidade, L + 1, 85);
    f.dinheiro(total.valor, L + 1, 139);
    if (total.descontos > 0)
        f.dinheiro(total.descontos, L + 1, 153);
    if (total.acrescimos > 0)
        f.dinheiro(total.acrescimos, L + 1, 171);
    f.dinheiro(total.recebidos, L + 1, 189);
    imp.LinhaHorizontal(true, L + 2, 7, 204);
    return doc;
}

print::PageDocument relatorioDasRecebidasPorPortador(const data::DataPacket &linhas, const CriteriosDasRecebidas &cr, const QDate &hoje,
                                                     const QString &razaoSocial)
{
    print::PageDocument doc;
    FolhaDasRecebidas f(QStringLiteral("Relatório de Duplicatas Recebidas Por Portador"), doc);
    print::Canvas canvas(doc);
    f.imp.DefineSistema(&canvas);
    shell::TImpressao &imp = f.imp;
    const FolhaDasRecebidas::Cabecalho titulos{6, 53, 80, false, {{"CNPJ", 7}, {"Cliente", 35}, {"Fatura", 85}, {"Ordem", 100},
                                                                  {"Vlr Duplicata", 115}, {"Desconto", 140}, {"Acréscimo", 160},
                                                                  {"Vlr Recebido", 182}}};
    const auto cabecalho = [&] { f.cabecalho(titulos, hoje, razaoSocial, cr); };
    const auto somas = [&](const SomasDasRecebidas &s, int linha) {
        f.quantidade(s.quantidade, linha, 85);
        f.dinheiro(s.valor, linha, 115);
        f.dinheiro(s.descontos, linha, 140);
        f.dinheiro(s.acrescimos, linha, 160);
        f.dinheiro(s.recebidos, linha, 182);
    };
    const ColunasDasRecebidas k(linhas);
    SomasDasRecebidas total;
    cabecalho();
    int L = 11;
    const int n = int(linhas.rows.size());
    int i = 0;
    while (i < n) {
        const QString portador = linhas.rows[i].value(k.iPortador).toString();
        SomasDasRecebidas doPortador;
        bool cabeca = true;
        QString clienteDaLinha;
        while (i < n && linhas.rows[i].value(k.iPortador).toString() == portador) {
            if (L > 69) {
                imp.NovaPagina();
                cabecalho();
                L = 11;
                cabeca = true;
            }
            if (cabeca) {
                f.tamanho(7, true);
                imp.Imprime(portador, L, 7);
                L += 2;
                cabeca = false;
                clienteDaLinha.clear();
            }
            const data::Row &r = linhas.rows[i];
            f.tamanho(7);
            if (r.value(k.iCnpj).toString() != clienteDaLinha) {
                clienteDaLinha = r.value(k.iCnpj).toString();
                imp.Imprime(clienteDaLinha, L, 7);
                imp.Imprime(r.value(k.iRazao).toString().left(30), L, 35);
            }
            const double d = r.value(k.iDescontos).toDouble(), a = r.value(k.iAcrescimos).toDouble(),
                         rec = r.value(k.iRecebimentos).toDouble();
            imp.Imprime(r.value(k.iFatura).toString(), L, 85);
            imp.Imprime(r.value(k.iOrdem).toString(), L, 100);
            f.dinheiro(r.value(k.iValor).toDouble(), L, 115);
            if (!r.value(k.iDescontos).isNull())
                f.dinheiro(d, L, 140);
            if (!r.value(k.iAcrescimos).isNull())
                f.dinheiro(a, L, 160);
            if (!r.value(k.iRecebimentos).isNull() || !r.value(k.iAcrescimos).isNull())
                f.dinheiro(rec + a, L, 182);
            for (SomasDasRecebidas *s : {&doPortador, &total}) {
                ++s->quantidade;
                s->valor += r.value(k.iValor).toDouble();
                s->descontos += d;
                s->acrescimos += a;
                s->recebidos += rec + a;
            }
            ++L;
            ++i;
        }
        imp.LinhaHorizontal(true, L, 7, 204);
        f.tamanho(7, true);
        imp.Imprime(QStringLiteral("Total Recebido no Periodo >>"), L + 1, 7);
        f.tamanho(7);
        somas(doPortador, L + 1);
        imp.LinhaHorizontal(true, L + 2, 7, 204);
        L += 3;
    }
    imp.LinhaHorizontal(true, L + 1, 7, 204);
    f.tamanho(7, true);
    imp.Imprime(QStringLiteral("Total Geral Recebido no Periodo >>"), L + 2, 7);
    f.tamanho(7);
    somas(total, L + 2);
    imp.LinhaHorizontal(true, L + 3, 7, 204);
    return doc;
}

} // namespace cv::billing::relatorios
