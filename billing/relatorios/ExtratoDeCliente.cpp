#include "billing/relatorios/ExtratoDeCliente.h"

#include "billing/relatorios/ConsultasDosRelatorios.h"
#include "platform/text/DateFormat.h"
#include "platform/text/NumberFormat.h"
#include "shell/PainelDePesquisa.h"

#include <QHash>

namespace cv::billing::relatorios {

namespace c = consultas;

namespace {

Selecao condicoesDoExtrato(const char *base, const CriteriosDoExtrato &cr)
{
    Selecao s{QString::fromLatin1(base) + QLatin1String(c::ExtratoDoProduto) + QLatin1String(c::ExtratoDoPeriodo), {}};
    s.params.append({QStringLiteral("CodigoDoProduto"), cr.produto.left(5) + u'%'});
    s.params += shell::parametrosDoPeriodo(cr.inicio, cr.fim, QStringLiteral("Inicio"), QStringLiteral("Fim"));
    if (cr.baseDoCnpj) {
        s.sql += QLatin1String(c::ExtratoDaBase);
        s.params.append({QStringLiteral("Cnpj"), cr.cnpj.left(10) + QStringLiteral("%%%%%%%%%%%%%%%%%%%%")});
    } else {
        s.sql += QLatin1String(c::ExtratoDoCnpj);
        s.params.append({QStringLiteral("Cnpj"), cr.cnpj.trimmed()});
    }
    const QString situacao = cr.situacao.trimmed();
    if (situacao == QLatin1String("ABERTA") || situacao == QLatin1String("LIQUIDADA")) {
        s.sql += QLatin1String(c::ExtratoNaSituacao);
        s.params.append({QStringLiteral("SituacaoDaDuplicata"), situacao});
    } else {
        s.sql += QLatin1String(c::ExtratoSemCanceladas);
        s.params.append({QStringLiteral("SituacaoDaDuplicata"), QStringLiteral("CANCELADA")});
    }
    return s;
}

QString chave(const data::DataPacket &p, const data::Row &r)
{
    QString k;
    for (const char *n : {"Empresa", "Fatura", "SerieDaFatura", "Ordem"})
        k += r.value(p.indexOf(QLatin1String(n))).toString().trimmed() + u'|';
    return k;
}

} // namespace

Selecao selecaoDoExtrato(const CriteriosDoExtrato &cr)
{
    Selecao s = condicoesDoExtrato(c::DuplicatasDoExtrato, cr);
    s.sql += QLatin1String(c::ExtratoOrdem);
    return s;
}

Selecao selecaoDosLancamentos(const CriteriosDoExtrato &cr)
{
    Selecao s = condicoesDoExtrato(c::LancamentosDoExtrato, cr);
    s.sql += QLatin1String(c::LancamentosOrdem);
    return s;
}

QString TotaisDoExtrato::indice() const
{
    if (aVencer > 0)
        return text::format(u"%8.2f", {vencidas / (aVencer + vencidas) * 100});
    return QStringLiteral("0.00");
}

TotaisDoExtrato totaisDoExtrato(const data::DataPacket &duplicatas, const data::DataPacket &lancamentos, const QDate &hoje)
{
    TotaisDoExtrato t;
    const int iSituacao = duplicatas.indexOf(QStringLiteral("SituacaoDaDuplicata")), iValor = duplicatas.indexOf(QStringLiteral("ValorDaDuplicata")),
              iVencimento = duplicatas.indexOf(QStringLiteral("Vencimento"));
    QHash<QString, std::pair<QString, QDate>> situacoes;
    for (const data::Row &r : duplicatas.rows) {
        const QString situacao = r.value(iSituacao).toString().trimmed();
        if (situacao != QLatin1String("CANCELADA"))
            t.faturamento += r.value(iValor).toDouble();
        situacoes.insert(chave(duplicatas, r), {situacao, r.value(iVencimento).toDateTime().date()});
    }
    const int iDebito = lancamentos.indexOf(QStringLiteral("Debito")), iCredito = lancamentos.indexOf(QStringLiteral("Credito"));
    for (const data::Row &r : lancamentos.rows) {
        const auto it = situacoes.constFind(chave(lancamentos, r));
        if (it == situacoes.cend() || it->first == QLatin1String("CANCELADA") || it->first == QLatin1String("LIQUIDADA"))
            continue;
        const double aberto = r.value(iDebito).toDouble() - r.value(iCredito).toDouble();
        (hoje > it->second ? t.vencidas : t.aVencer) += aberto;
    }
    return t;
}

data::DataPacket extratoAninhado(const data::DataPacket &duplicatas, const data::DataPacket &lancamentos)
{
    data::DataPacket entradas;
    entradas.fields = lancamentos.fields;
    data::FieldDef saldo;
    saldo.name = QStringLiteral("SaldoDaDuplicata");
    saldo.type = data::FieldType::Float;
    entradas.fields.append(saldo);
    QHash<QString, data::DataPacket> porDuplicata;
    const int iSaldo = duplicatas.indexOf(QStringLiteral("Saldo"));
    QHash<QString, QVariant> saldos;
    for (const data::Row &r : duplicatas.rows)
        saldos.insert(chave(duplicatas, r), r.value(iSaldo));
    for (const data::Row &r : lancamentos.rows) {
        const QString k = chave(lancamentos, r);
        data::DataPacket &p = porDuplicata[k];
        if (p.fields.isEmpty())
            p.fields = entradas.fields;
        data::Row linha = r;
        linha.append(saldos.value(k));
        p.rows.append(linha);
    }
    data::DataPacket r;
    r.fields = duplicatas.fields;
    data::FieldDef aninhado;
    aninhado.name = QStringLiteral("Lancamentos");
    aninhado.type = data::FieldType::Nested;
    aninhado.nestedFields = std::make_shared<QList<data::FieldDef>>(entradas.fields);
    r.fields.append(aninhado);
    for (const data::Row &d : duplicatas.rows) {
        data::Row linha = d;
        data::DataPacket p = porDuplicata.value(chave(duplicatas, d));
        p.fields = entradas.fields;
        linha.append(QVariant::fromValue(p));
        r.rows.append(linha);
    }
    return r;
}

TForm_DuplicataExtratoRelatorio::TForm_DuplicataExtratoRelatorio(const data::DataPacket &duplicatas, const data::DataPacket &lancamentos,
                                                                 const CriteriosDoExtrato &cr, const CabecalhoDoExtrato &cab,
                                                                 const QDate &hoje, const QDateTime &agora)
    : m_dados(extratoAninhado(duplicatas, lancamentos)), m_totais(totaisDoExtrato(duplicatas, lancamentos, hoje))
{
    using print::Band;
    using print::BandType;
    using print::ReportItem;
    print::Report &r = QuickRep_Extrato;
    r.setup = print::PageSetup::letter();
    r.setup.title = QStringLiteral("Extrato de Cliente");
    r.setClock(agora);
    const print::FontSpec linha{QStringLiteral("Arial"), 8};
    print::FontSpec forte = linha;
    forte.bold = true;
    const auto direita = [](ReportItem i) {
        i.align = Qt::AlignRight | Qt::AlignTop;
        return i;
    };
    const double largura = r.setup.printableMm().width();

    r.pageHeader = Band(BandType::PageHeader, 8);
    r.pageHeader.items << ReportItem::systemData(QStringLiteral("QRSysData_DataHora"), QRectF(0, 1, 50, 5), print::SystemData::DateTime);
    ReportItem titulo = ReportItem::label(QStringLiteral("QRLabel_Titulo"), QRectF(0, 0, largura, 6), QStringLiteral("EXTRATO DE CLIENTE"),
                                          print::FontSpec{QStringLiteral("Arial"), 12, true, true});
    titulo.align = Qt::AlignHCenter | Qt::AlignTop;
    r.pageHeader.items << titulo;
    r.pageHeader.items << direita(ReportItem::systemData(QStringLiteral("QRSysData_Pagina"), QRectF(largura - 40, 1, 40, 5),
                                                         print::SystemData::PageNumber, QStringLiteral("Pagina ")));

    Band cabecalho(BandType::Title, 26);
    const QStringList linhasDoTitulo{cab.razaoSocial.trimmed(), cab.endereco.trimmed(), cab.cidade.trimmed()};
    for (int i = 0; i < linhasDoTitulo.size(); ++i)
        cabecalho.items << ReportItem::label(QStringLiteral("QRLabel_Cliente%1").arg(i + 1), QRectF(0, 1 + 5 * i, 120, 5), linhasDoTitulo[i],
                                             forte);
    cabecalho.items << ReportItem::label(QStringLiteral("QRLabel_Cnpj"), QRectF(0, 16, 40, 5), cab.cnpj.trimmed(), forte);
    cabecalho.items << ReportItem::label(QStringLiteral("QRLabel_Contato"), QRectF(42, 16, 80, 5), cab.contato.trimmed(), linha);
    cabecalho.items << ReportItem::label(QStringLiteral("QRLabel_Produto"), QRectF(0, 21, 150, 5), QStringLiteral("Produto ->") + cab.produto,
                                         forte);
    r.titles << cabecalho;

    // the columns, left edge and width in millimetres
    struct Coluna {
        const char *titulo;
        double x, w;
        bool direita;
    };
    const Coluna duplicata{"Duplicata", 0, 18, false}, porta{"Port", 28, 12, true}, emissao{"Emissão", 42, 20, false},
        vencimento{"Vencimento", 64, 20, false}, recebimento{"Recebimento", 86, 22, false}, debito{"Debito", 126, 22, true},
        credito{"Credito", 150, 22, true}, saldo{"Saldo", 174, 21, true};
    r.columnHeader = Band(BandType::ColumnHeader, 6);
    for (const Coluna &k : {duplicata, porta, emissao, vencimento, recebimento, debito, credito, saldo}) {
        ReportItem i = ReportItem::label(QStringLiteral("QRLabel_") + QString::fromUtf8(k.titulo), QRectF(k.x, 1, k.w, 4),
                                         QString::fromUtf8(k.titulo), forte);
        r.columnHeader.items << (k.direita ? direita(i) : i);
    }
    r.columnHeader.items << ReportItem::line(QRectF(0, 5.5, largura, 0));

    r.detail = Band(BandType::Detail, 5);
    r.detail.items << ReportItem::dataField(QStringLiteral("QRDBText_Fatura"), QRectF(0, 1, 18, 4), QStringLiteral("Fatura"), {}, forte)
                   << direita(ReportItem::dataField(QStringLiteral("QRDBText_Serie"), QRectF(18, 1, 8, 4), QStringLiteral("SerieDaFatura"), {}, forte))
                   << direita(ReportItem::dataField(QStringLiteral("QRDBText_Banco"), QRectF(porta.x, 1, porta.w, 4), QStringLiteral("Banco"), {}, linha))
                   << ReportItem::dataField(QStringLiteral("QRDBText_Emissao"), QRectF(emissao.x, 1, emissao.w, 4), QStringLiteral("Emissao"),
                                            QStringLiteral("dd/mm/yyyy"), linha)
                   << ReportItem::dataField(QStringLiteral("QRDBText_Vencimento"), QRectF(vencimento.x, 1, vencimento.w, 4),
                                            QStringLiteral("Vencimento"), QStringLiteral("dd/mm/yyyy"), linha)
                   << ReportItem::dataField(QStringLiteral("QRDBText_Liquidacao"), QRectF(recebimento.x, 1, recebimento.w, 4),
                                            QStringLiteral("Liquidacao"), QStringLiteral("dd/mm/yyyy"), linha);
    print::SubDetail entradas;
    entradas.nestedField = QStringLiteral("Lancamentos");
    entradas.header.enabled = false;
    entradas.footer.enabled = false;
    entradas.detail = Band(BandType::SubDetail, 4.5);
    entradas.detail.items
        << ReportItem::dataField(QStringLiteral("QRDBText_DataDoLancamento"), QRectF(emissao.x, 0.5, emissao.w, 4),
                                 QStringLiteral("DataDoLancamento"), QStringLiteral("dd/mm/yyyy"), linha)
        << ReportItem::dataField(QStringLiteral("QRDBText_Descricao"), QRectF(vencimento.x, 0.5, 60, 4), QStringLiteral("Descricao"), {}, linha)
        << direita(ReportItem::dataField(QStringLiteral("QRDBText_Debito"), QRectF(debito.x, 0.5, debito.w, 4), QStringLiteral("Debito"),
                                         QStringLiteral("###,##0.00"), linha))
        << direita(ReportItem::dataField(QStringLiteral("QRDBText_Credito"), QRectF(credito.x, 0.5, credito.w, 4), QStringLiteral("Credito"),
                                         QStringLiteral("###,##0.00"), linha))
        << direita(ReportItem::dataField(QStringLiteral("QRDBText_Saldo"), QRectF(saldo.x, 0.5, saldo.w, 4), QStringLiteral("SaldoDaDuplicata"),
                                         QStringLiteral("###,##0.00"), linha));
    r.subDetails << entradas;

    r.summary = Band(BandType::Summary, 24);
    const auto doze = [](double v) { return text::format(u"%12.2f", {v}); };
    const QStringList resumo{QStringLiteral("Faturamento do Periodo ") + text::dateToStr(cr.inicio) + QStringLiteral(" a ") +
                                 text::dateToStr(cr.fim) + u' ' + doze(m_totais.faturamento),
                             QStringLiteral("Duplicatas a vencer ") + doze(m_totais.aVencer),
                             QStringLiteral("Duplicatas vencidas ") + doze(m_totais.vencidas),
                             QString::fromUtf8("Índice de Inadimplência % ") + m_totais.indice()};
    r.summary.items << ReportItem::line(QRectF(0, 1, largura, 0));
    for (int i = 0; i < resumo.size(); ++i)
        r.summary.items << ReportItem::label(QStringLiteral("QRLabel_Resumo%1").arg(i + 1), QRectF(0, 3 + 5 * i, 150, 5), resumo[i], forte);

    m_linhas = std::make_unique<print::PacketRowSource>(m_dados);
    r.setData(m_linhas.get());
}

} // namespace cv::billing::relatorios
