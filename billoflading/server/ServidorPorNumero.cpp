#include "billoflading/server/ServidorPorNumero.h"

#include "appserver/Clock.h"
#include "appserver/DbService.h"
#include "appserver/MethodRegistry.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/Session.h"
#include "appserver/db/Database.h"
#include "appserver/db/Numbering.h"
#include "billoflading/Consultas.h"
#include "billoflading/server/SeguidoresDaOcorrencia.h"
#include "invoices/server/HistoricoDoConhecimento.h"
#include "platform/remote/ServerIdentities.h"
#include "registers/server/MenuDoModulo.h"

#include <algorithm>
#include <cmath>

namespace cv::billoflading::server {

namespace {

using cv::data::FieldType;
using cv::data::Param;
using cv::data::Params;
using cv::data::UpdateKind;

QString sqlPorNumero(const char *t) { return QString::fromUtf8(t); }
Param parametroPorNumero(const char *nome, const QVariant &v, FieldType tipo = FieldType::String)
{
    return Param{QLatin1String(nome), v, tipo};
}

const QList<db::DetailDef::Link> &chaveDoCtrc()
{
    static const QList<db::DetailDef::Link> chave{{QStringLiteral("FilialLancamento"), QStringLiteral("FilialLancamento")},
                                                  {QStringLiteral("Controle"), QStringLiteral("Controle")}};
    return chave;
}

constexpr auto ContadorDaOcorrencia = "ConhecimentoOcorrencia.Lancamento";

QString dataBrasileira(const QDateTime &d) { return d.date().toString(QStringLiteral("dd/MM/yyyy")); }

} // namespace

const QStringList &telasPorNumero()
{
    static const QStringList telas{
        QStringLiteral("Form_ConsultaCtrcVantorel"),
        QStringLiteral("Form_BaixaCtrcVantorel"),
        QStringLiteral("Form_OcorrenciaCtrcVantorel"),
        QStringLiteral("Form_EstornoCtrcVantorel"),
        QStringLiteral("Form_CancelarCtrcVantorel"),
        QStringLiteral("Form_AlterarNumeroDeCtrcVantorel"),
        QStringLiteral("Form_AlterarDataEmissaoDeCtrcVantorel"),
        QStringLiteral("Form_GeracaoDeNovoDocumento"),
        QStringLiteral("Form_AlterarSituacaoFaturamentoDoCtrcVantorel"),
        QStringLiteral("Form_AlteraResponsavelPeloFreteVantorel"),
    };
    return telas;
}

QDate dataDoArgumento(const QVariant &v)
{
    if (v.isNull() || !v.isValid())
        return {};
    switch (v.metaType().id()) {
    case QMetaType::QDate:
        return v.toDate();
    case QMetaType::QDateTime:
        return v.toDateTime().date();
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return QDate(1899, 12, 30).addDays(qint64(std::floor(v.toDouble())));
    default:
        break;
    }
    const QString t = v.toString().trimmed();
    QDate d = QDate::fromString(t.left(10), QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid())
        d = QDate::fromString(t.left(10), Qt::ISODate);
    return d;
}

QString textoLiteralParaLike(const QString &texto)
{
    QString out;
    out.reserve(texto.size() + 4);
    for (const QChar ch : texto) {
        if (ch == u'\\' || ch == u'%' || ch == u'_')
            out += u'\\';
        out += ch;
    }
    return out;
}

// The five forms, with the rules chosen for the server:
// - "CTRC": bills whose printed number equals value 1 (trimmed); a non-empty value 2 keeps only
//   those whose origin branch (FilialOrigem) is that code.
// - "NF": the one bill whose FilialLancamento and Controle are values 1 and 2.
// - "CONTROLE": the bills of every branch whose Controle is value 1.
// - "REM"/"DES": bills whose sender's / recipient's legal name begins with value 1 (trimmed on the
//   right only, so a typed blank counts), or contains it anywhere when `especial` is set, emitted
//   from the day of value 2 to the end of the day of value 3. The typed text is matched
//   literally: its own "%", "_" and "\" are escaped. Compared as the database compares text
//   (case-insensitive).
// - any other kind finds nothing.
// Lists come ordered by FilialLancamento and Controle, the name searches by emission.
PesquisaPorNumero pesquisaPorNumero(const QString &tipo, const QVariant &valor1, const QVariant &valor2,
                                    const QVariant &valor3, bool especial)
{
    const QString t = tipo.trimmed().toUpper();
    const QString base = sqlPorNumero(consulta::CtrcVantorel);
    PesquisaPorNumero p;
    if (t == QLatin1String("CTRC")) {
        const QString origem = valor2.toString().trimmed();
        p.params << parametroPorNumero("Conhecimento", valor1.toString().trimmed());
        if (origem.isEmpty()) {
            p.sql = base + sqlPorNumero(consulta::PorNumero);
        } else {
            p.sql = base + sqlPorNumero(consulta::PorNumeroDaOrigem);
            p.params << parametroPorNumero("FilialOrigem", origem);
        }
        p.sql += sqlPorNumero(consulta::OrdemDaChave);
    } else if (t == QLatin1String("NF")) {
        p.sql = base + sqlPorNumero(consulta::PorChave) + sqlPorNumero(consulta::OrdemDaChave);
        p.params << parametroPorNumero("FilialLancamento", valor1.toString().trimmed())
                 << parametroPorNumero("Controle", valor2.toString().trimmed());
    } else if (t == QLatin1String("CONTROLE")) {
        p.sql = base + sqlPorNumero(consulta::PorControle) + sqlPorNumero(consulta::OrdemDaChave);
        p.params << parametroPorNumero("Controle", valor1.toString().trimmed());
    } else if (t == QLatin1String("REM") || t == QLatin1String("DES")) {
        QString nome = valor1.toString();
        while (nome.endsWith(u' '))
            nome.chop(1);
        const QString padrao = (especial ? QStringLiteral("%") : QString()) + textoLiteralParaLike(nome) + u'%';
        const QDate inicio = dataDoArgumento(valor2);
        const QDate fim = dataDoArgumento(valor3);
        p.sql = base + sqlPorNumero(t == QLatin1String("REM") ? consulta::PorRemetente : consulta::PorDestinatario) +
                sqlPorNumero(consulta::OrdemDaEmissao);
        p.params << parametroPorNumero("Nome", padrao)
                 << parametroPorNumero("Inicio", QDateTime(inicio.isValid() ? inicio : QDate(1900, 1, 1), QTime(0, 0)),
                                       FieldType::DateTime)
                 << parametroPorNumero("Fim", QDateTime((fim.isValid() ? fim : QDate(1900, 1, 1)).addDays(1), QTime(0, 0)),
                                       FieldType::DateTime);
    } else {
        p.sql = base + QStringLiteral("where 1=0 ");
    }
    return p;
}

db::ProviderDef providerDeCtrcVantorel()
{
    db::ProviderDef def;
    def.name = QLatin1String(ProviderCtrcVantorel);
    def.readOnly = true;
    def.details = {
        db::DetailDef{QStringLiteral("SQLDataSet_CtrcVantorelNf"), sqlPorNumero(consulta::NotasDoCtrc), chaveDoCtrc(), {}},
        db::DetailDef{QStringLiteral("SQLDataSet_CtrcVantorelObs"), sqlPorNumero(consulta::ObservacoesDoCtrc), chaveDoCtrc(), {}},
    };
    return def;
}

// The occurrence rows the screens append: the server numbers Lancamento per posting branch
// (the screens made it from the workstation's tick count, which repeats between workstations)
// and each history line's Linha under its occurrence; the branch is the session's. A change or
// deletion reaches only rows this session was served.
db::ProviderDef providerDeCnhOcoNova()
{
    db::ProviderDef def;
    def.name = QLatin1String(ProviderCnhOcoNova);
    def.sql = sqlPorNumero(consulta::OcorrenciasNovas);
    def.details = {db::DetailDef{QStringLiteral("SQLDataSet_CnhOcoHstNova"), sqlPorNumero(consulta::HistoricoDaOcorrenciaNova),
                                 {{QStringLiteral("Filial"), QStringLiteral("Filial")},
                                  {QStringLiteral("Lancamento"), QStringLiteral("Lancamento")}},
                                 {}}};
    // Lancamento is numbered by regraDaOcorrenciaPorNumero, before the later rules that tie the
    // occurrence to its list and invoices read it
    def.numbered = {{QStringLiteral("Linha"), {}, {}, true}};
    def.stamped = {{QStringLiteral("Filial"), db::StampedField::From::Branch}};
    def.servedRowsOnly = true;
    // the screens that post occurrences: the same menu right their methods ask
    def.writeMenu = {QStringLiteral("Form_BaixaCtrcVantorel"), QStringLiteral("Form_OcorrenciaCtrcVantorel"),
                     QStringLiteral("Form_OcorrenciaComNotaFiscalNovo")};
    return def;
}

db::TableRule regraDaOcorrenciaPorNumero()
{
    db::TableRule r;
    r.tables = {QStringLiteral("ConhecimentoOcorrencia"), QStringLiteral("ConhecimentoOcorrenciaHst")};
    r.writers = {QLatin1String(ProviderCnhOcoNova)};
    r.follow = [](db::Connection &c, const QString &tabela, UpdateKind kind, Params &v, const db::ProviderWriter &w) -> QString {
        if (kind != UpdateKind::Insert || tabela.compare(QLatin1String("ConhecimentoOcorrencia"), Qt::CaseInsensitive) != 0)
            return {};
        const QString filial = w.branch.trimmed();
        const qint64 n = db::nextFreeNumber(c, QLatin1String(ContadorDaOcorrencia) + u'.' + filial,
                                            db::NumberedColumn{QStringLiteral("ConhecimentoOcorrencia"), QStringLiteral("Lancamento"),
                                                               12, {parametroPorNumero("Filial", filial)}});
        for (auto &[coluna, valor] : {std::pair{"Filial", filial}, std::pair{"Lancamento", QStringLiteral("%1").arg(n, 12, 10, QLatin1Char('0'))}}) {
            bool achou = false;
            for (Param &p : v)
                if (p.name.compare(QLatin1String(coluna), Qt::CaseInsensitive) == 0) {
                    p.value = valor;
                    achou = true;
                }
            if (!achou)
                v.append(parametroPorNumero(coluna, valor));
        }
        return {};
    };
    return r;
}

// The delivery of one bill, in the caller's transaction:
// - the bill must exist, be printed (not "AGUARDANDO IMPRESSAO"), not be "CANCELADO" and have no
//   delivery date yet; otherwise a RemoteError("refused") with the screens' own text;
// - stores DataDeEntrega, DataLactoDataDeEntrega (server clock) and DiasGastosNaEntrega (whole
//   days from the emission to the delivery);
// - writes the bill's history line for the session's user and branch;
// - when the bill's freight payer exchanges occurrences by EDI (a row of OCORRENCIACLIENTE whose
//   series has an occurrence of system "DATA DE ENTREGA"), posts that occurrence, solved, dated
//   at the delivery, for all the bill's invoices ("SIM") naming the invoice the screen sent.
//   A payer without such an occurrence gets none: the screens stop that case before, except a
//   search by control number, which treats the payer as without EDI.
void gravaDataDeEntrega(db::Connection &c, const EntregaDoCtrc &e)
{
    const Params chave{parametroPorNumero("FilialLancamento", e.filialLancamento.trimmed()),
                       parametroPorNumero("Controle", e.controle.trimmed())};
    if (!e.dataDeEntrega.isValid())
        throw data::RemoteError(QStringLiteral("refused"), QStringLiteral("Data de Entrega inválida"));
    db::lockRow(c, QStringLiteral("CONHECIMENTO"), chave);
    const data::DataPacket lido = c.query(sqlPorNumero(consulta::CtrcParaEntrega), chave);
    if (lido.rows.isEmpty())
        throw data::RemoteError(QStringLiteral("not-found"), QString::fromUtf8("Conhecimento de Transporte não Cadastrado..."));
    const data::Row &ctrc = lido.rows.first();
    const QString situacao = ctrc.value(0).toString().trimmed();
    if (situacao == QLatin1String("CANCELADO"))
        throw data::RemoteError(QStringLiteral("refused"), QStringLiteral("Este Conhecimento esta Cancelado"));
    if (!ctrc.value(1).isNull())
        throw data::RemoteError(QStringLiteral("refused"),
                                QString::fromUtf8("Esse conhecimento/nota fiscal foi entregue em ") +
                                    dataBrasileira(ctrc.value(1).toDateTime()) +
                                    QString::fromUtf8(". Não será possível baixar novamente"));
    if (situacao == QLatin1String("AGUARDANDO IMPRESSAO"))
        throw data::RemoteError(QStringLiteral("refused"), QString::fromUtf8("Este Conhecimento ainda não foi Impresso..."));

    const QDate emissao = ctrc.value(2).toDateTime().date();
    const QVariant dias = emissao.isValid() ? QVariant(int(emissao.daysTo(e.dataDeEntrega))) : QVariant(QMetaType(QMetaType::Int));
    c.exec(sqlPorNumero(consulta::GravaEntrega),
           chave + Params{parametroPorNumero("DataDeEntrega", QDateTime(e.dataDeEntrega, QTime(0, 0)), FieldType::DateTime),
                          parametroPorNumero("DataLactoDataDeEntrega", e.agora, FieldType::DateTime),
                          parametroPorNumero("DiasGastosNaEntrega", dias, FieldType::Integer)});
    invoices::server::RegistraHistoricoDoConhecimento(
        c, e.filialLancamento, e.controle, e.filial, e.login,
        QString::fromUtf8("Lançamento da Data de Entrega ") + e.dataDeEntrega.toString(QStringLiteral("dd/MM/yyyy")), e.agora);

    const QString pagador = ctrc.value(3).toString().trimmed();
    if (pagador.isEmpty())
        return;
    const data::DataPacket edi = c.query(sqlPorNumero(consulta::OcorrenciaDeEntregaEdi),
                                         {parametroPorNumero("P0", QStringLiteral("DATA DE ENTREGA")), parametroPorNumero("P1", pagador)});
    if (edi.rows.isEmpty())
        return;
    // the occurrence rows' own numbering, which passes over numbers stored outside the counter
    const QString lancamento = QStringLiteral("%1").arg(
        db::nextFreeNumber(c, QLatin1String(ContadorDaOcorrencia) + u'.' + e.filial.trimmed(),
                           db::NumberedColumn{QStringLiteral("ConhecimentoOcorrencia"), QStringLiteral("Lancamento"), 12,
                                              {parametroPorNumero("Filial", e.filial.trimmed())}}),
        12, 10, QLatin1Char('0'));
    c.exec(sqlPorNumero(consulta::InsereOcorrenciaDeEntrega),
           chave + Params{parametroPorNumero("Filial", e.filial.trimmed()), parametroPorNumero("Lancamento", lancamento),
                          parametroPorNumero("DataDaOcorrencia", QDateTime(e.dataDeEntrega, QTime(0, 0)), FieldType::DateTime),
                          parametroPorNumero("SerieDaOcorrencia", edi.rows.first().value(0).toString().trimmed()),
                          parametroPorNumero("CodigoDaOcorrencia", edi.rows.first().value(1).toString().trimmed()),
                          parametroPorNumero("SituacaoDaOcorrencia", QStringLiteral("SOLUCIONADA")),
                          parametroPorNumero("Solucionada", QStringLiteral("SIM")),
                          parametroPorNumero("DataDeLancamento", e.agora, FieldType::DateTime),
                          parametroPorNumero("TodasNfs", QStringLiteral("SIM")),
                          parametroPorNumero("Nfs", e.notaFiscal.trimmed())});
    ocorrenciaRegistrada(c, {e.filial, lancamento, e.filialLancamento, e.controle,
                                            edi.rows.first().value(0).toString(), edi.rows.first().value(1).toString(),
                                            QDateTime(e.dataDeEntrega, QTime(0, 0))});
}

// The emission date a few installations count delivery efficiency from: stored with the whole
// days from it to the delivery date sent (null when either date is missing). Refused when the
// bill does not exist.
void gravaEmissaoAlterada(db::Connection &c, const QString &filialLancamento, const QString &controle, QDate emissao,
                          QDate entrega)
{
    const QVariant dias = emissao.isValid() && entrega.isValid() ? QVariant(int(emissao.daysTo(entrega)))
                                                                 : QVariant(QMetaType(QMetaType::Int));
    const qint64 n = c.exec(
        sqlPorNumero(consulta::GravaEmissaoAlterada),
        {parametroPorNumero("EmissaoAlterada", emissao.isValid() ? QVariant(QDateTime(emissao, QTime(0, 0))) : QVariant(QMetaType(QMetaType::QDateTime)),
                            FieldType::DateTime),
         parametroPorNumero("DiasGastosNaEntregaAlterado", dias, FieldType::Integer),
         parametroPorNumero("FilialLancamento", filialLancamento.trimmed()), parametroPorNumero("Controle", controle.trimmed())});
    if (n == 0)
        throw data::RemoteError(QStringLiteral("not-found"), QString::fromUtf8("Conhecimento de Transporte não Cadastrado..."));
}

QString lancaOcorrenciaDoCtrc(db::Connection &c, const OcorrenciaDoCtrc &o, const QList<db::TableRule> &regras,
                              const db::ProviderWriter &w)
{
    const auto recusa = [](const char *texto) { return data::RemoteError(QStringLiteral("refused"), QString::fromUtf8(texto)); };
    const QString codigo = o.codigo.trimmed();
    if (codigo == QLatin1String("0000000001"))
        throw recusa("Este Código de Ocorrência Peretence a - Entrega Realizada Normalmente\rUtilize a Opção de Lançar Data de "
                     "Entrega, pois o Sistema Lançará Automáticamente esta Ocorrência.");
    const data::DataPacket oco =
        c.query(sqlPorNumero(consulta::OcorrenciaDoCodigo),
                {parametroPorNumero("SerieDaOcorrencia", QStringLiteral("001")), parametroPorNumero("CodigoDaOcorrencia", codigo)});
    if (oco.rows.isEmpty())
        throw recusa("Código de Ocorrencia não Cadastrado");
    const bool agenda = oco.rows.first().value(3).toString().trimmed() == QLatin1String("SIM");

    const Params chave{parametroPorNumero("FilialLancamento", o.filialLancamento.trimmed()),
                       parametroPorNumero("Controle", o.controle.trimmed())};
    db::lockRow(c, QStringLiteral("CONHECIMENTO"), chave);
    const data::DataPacket ctrc = c.query(sqlPorNumero(consulta::CtrcParaOcorrencia), chave);
    if (ctrc.rows.isEmpty())
        throw data::RemoteError(QStringLiteral("not-found"), QString::fromUtf8("Conhecimento de Transporte não Cadastrado..."));
    if (ctrc.rows.first().value(0).toString().trimmed() == QLatin1String("CANCELADO"))
        throw recusa("Este Conhecimento já esta Cancelado");
    // the screen's gate is the bill's last list of any branch; the occurrence goes through the
    // latest list of the posting branch, and only through one handed to the driver
    const data::DataPacket listas = c.query(sqlPorNumero(consulta::ListasDoCtrcParaOcorrencia), chave);
    if (!listas.rows.isEmpty() && listas.rows.last().value(3).toString().trimmed() == QLatin1String("AGUARDANDO IMPRESSAO"))
        throw recusa("Impossível Lançar Ocorrencia...\rRelação de Entrega esta (AGUARDANDO IMPRESSAO)");
    QString filialRE, serieRE, relacaoRE;
    for (qsizetype i = listas.rows.size() - 1; i >= 0; --i) {
        const data::Row &l = listas.rows.at(i);
        if (l.value(0).toString().trimmed() != w.branch.trimmed())
            continue;
        const QString situacao = l.value(3).toString().trimmed();
        if (situacao == QLatin1String("DOCUMENTO IMPRESSO") || situacao == QLatin1String("BAIXADA")) {
            filialRE = l.value(0).toString().trimmed();
            serieRE = l.value(1).toString().trimmed();
            relacaoRE = l.value(2).toString().trimmed();
        }
        break;
    }
    if (agenda && o.agendamento.isValid()) {
        const QVariant previsao = ctrc.rows.first().value(1);
        if (!previsao.isNull()) {
            const QDate minima = previsao.toDateTime().date().addDays(1);
            if (o.agendamento < minima)
                throw data::RemoteError(QStringLiteral("refused"),
                                        QString::fromUtf8("Data de Programação de Entrega menor que a DAta de Provisão, a Data de "
                                                          "Previsão Inicial é ") + minima.toString(QStringLiteral("dd/MM/yyyy")));
        }
        const QDateTime dia(o.agendamento, QTime(0, 0));
        c.exec(sqlPorNumero(consulta::GravaAgendamento),
               chave + Params{parametroPorNumero("Agendamento", dia, FieldType::DateTime),
                              parametroPorNumero("PrevisaoDeEntrega", dia, FieldType::DateTime)});
    }
    // a ROC goes only to a user the screen could offer
    if (!o.userIdDes.trimmed().isEmpty() &&
        c.scalar(sqlPorNumero(consulta::DestinatarioDoRoc), {parametroPorNumero("UserId", o.userIdDes.trimmed())}).toInt() == 0)
        throw recusa("Destinatário do ROC não Cadastrado");

    Params v = chave + Params{parametroPorNumero("Filial", w.branch.trimmed()), parametroPorNumero("Lancamento", QString()),
                              parametroPorNumero("DataDaOcorrencia", o.dataDaOcorrencia, FieldType::DateTime),
                              parametroPorNumero("SerieDaOcorrencia", QStringLiteral("001")),
                              parametroPorNumero("CodigoDaOcorrencia", codigo),
                              parametroPorNumero("SituacaoDaOcorrencia", QString()), parametroPorNumero("Solucionada", QString()),
                              parametroPorNumero("DataDeLancamento", w.now, FieldType::DateTime),
                              parametroPorNumero("UserIdRem", o.userIdRem.trimmed()),
                              parametroPorNumero("UserIdDes", o.userIdDes.trimmed()),
                              parametroPorNumero("TodasNfs", QStringLiteral("SIM")), parametroPorNumero("Nfs", o.notaFiscal.trimmed()),
                              parametroPorNumero("FilialRE", filialRE), parametroPorNumero("SerieRE", serieRE),
                              parametroPorNumero("RelacaoDeEntregaRE", relacaoRE),
                              parametroPorNumero(MarcaDoLancamentoPorNumero, QStringLiteral("SIM"))};
    // the row goes the provider's road: every rule of the table, in the order the resolver runs them
    const QString tabela = QStringLiteral("ConhecimentoOcorrencia");
    for (const db::TableRule &regra : regras) {
        if (!regra.tables.contains(tabela, Qt::CaseInsensitive))
            continue;
        if (regra.checkStored)
            if (const QString r = regra.checkStored(c, tabela, UpdateKind::Insert, v); !r.isEmpty())
                throw data::RemoteError(QStringLiteral("refused"), r);
    }
    for (const db::TableRule &regra : regras) {
        if (!regra.follow || !regra.tables.contains(tabela, Qt::CaseInsensitive))
            continue;
        if (const QString r = regra.follow(c, tabela, UpdateKind::Insert, v, w); !r.isEmpty())
            throw data::RemoteError(QStringLiteral("refused"), r);
    }
    QString lancamento;
    for (const Param &p : v)
        if (p.name.compare(QLatin1String("Lancamento"), Qt::CaseInsensitive) == 0)
            lancamento = p.value.toString().trimmed();
    // without the rule that numbers it the row would have no key
    if (lancamento.isEmpty())
        throw data::RemoteError(QStringLiteral("error"), QString::fromUtf8("Ocorrência sem número: regras da tabela ausentes"));
    c.exec(sqlPorNumero(consulta::InsereOcorrenciaPorNumero), v);
    return lancamento;
}

bool gravaObservacaoDaOcorrencia(db::Connection &c, const QString &filial, const QString &lancamento, const QString &texto,
                                 const QString &filialDaSessao, const QString &login)
{
    const QString obs = texto.left(100).trimmed();
    if (obs.isEmpty())
        return false;
    const Params chave{parametroPorNumero("Filial", filial.trimmed()), parametroPorNumero("Lancamento", lancamento.trimmed())};
    db::lockRow(c, QStringLiteral("ConhecimentoOcorrencia"), chave);
    if (c.scalar(sqlPorNumero(consulta::OcorrenciaExiste), chave).toInt() == 0)
        throw data::RemoteError(QStringLiteral("not-found"), QString::fromUtf8("Ocorrência não encontrada"));
    int ultima = 0;
    for (const data::Row &r : c.query(sqlPorNumero(consulta::LinhasDaOcorrencia), chave).rows)
        ultima = std::max(ultima, r.value(0).toString().trimmed().toInt());
    const QString linha = filialDaSessao.trimmed() + u'-' + login.trimmed() + QStringLiteral("-> ") + obs;
    c.exec(sqlPorNumero(consulta::InsereHistoricoDaOcorrencia),
           chave + Params{parametroPorNumero("Linha", QStringLiteral("%1").arg(ultima + 1, 3, 10, QLatin1Char('0'))),
                          parametroPorNumero("Historico", linha.left(100))});
    return true;
}

void semeiaMenuPorNumero(db::Connection &c)
{
    registers::server::SemeiaMenuOperacional(c, {
        {"0980", "0000", "Conhecimento por Número", "098", ""},
        {"0981", "0980", "Consulta de Conhecimento por Número", "098.001", "Form_ConsultaCtrcVantorel"},
        {"0982", "0980", "Lançamento de Data de Entrega por Número", "098.002", "Form_BaixaCtrcVantorel"},
        {"0983", "0980", "Lançamento de Ocorrência por Número", "098.003", "Form_OcorrenciaCtrcVantorel"},
    });
}

} // namespace cv::billoflading::server

namespace {

using namespace cv;

// ConsultaCtrcVantorel(kind, value 1, value 2, value 3, special): sets this session's
// DataSetProvider_CtrcVantorel; the forms are those of pesquisaPorNumero. Answers nothing.
QVariant consultaCtrcVantorel(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    const billoflading::server::PesquisaPorNumero p =
        billoflading::server::pesquisaPorNumero(a.text(0), a.value(1), a.value(2), a.value(3), a.value(4).toBool());
    ctx.providers().setQuery(QLatin1String(billoflading::ProviderCtrcVantorel), p.sql, p.params);
    return {};
}

// AtualizaDataDeEntregaCnh(FilialLancamento, Controle, delivery date, CnpjRemetente, Filial,
// NotaFiscal, SerieDaNota, Servico, Login): gravaDataDeEntrega in the call's transaction; answers
// true. The sender, branch and login the client sends are not trusted: the bill's own payer and
// the session's user and branch count. A refusal travels as an error with its reason.
QVariant atualizaDataDeEntregaCnh(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    const appserver::UserIdentity u = ctx.session().user();
    billoflading::server::EntregaDoCtrc e{a.text(0),  a.text(1),         billoflading::server::dataDoArgumento(a.value(2)),
                                          a.text(5),  u.login.trimmed(), u.branch.trimmed(),
                                          ctx.clock().now()};
    billoflading::server::gravaDataDeEntrega(ctx.db(), e);
    return true;
}

// EmissaoAlterada(FilialLancamento, Controle, altered emission, delivery date).
QVariant emissaoAlterada(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    billoflading::server::gravaEmissaoAlterada(ctx.db(), a.text(0), a.text(1), billoflading::server::dataDoArgumento(a.value(2)),
                                               billoflading::server::dataDoArgumento(a.value(3)));
    return {};
}

// LancaOcorrenciaCnh(FilialLancamento, Controle, DataDaOcorrencia, CodigoDaOcorrencia, UserIdDes,
// NotaFiscal, Agendamento): lancaOcorrenciaDoCtrc for the session's user and branch, under the
// occurrence table's rules of the operational identity; answers the new Lancamento.
QVariant lancaOcorrenciaCnh(appserver::CallContext &ctx, appserver::CallArgs &a, const db::ProviderRegistry *registro)
{
    const appserver::UserIdentity u = ctx.session().user();
    const QDate dia = billoflading::server::dataDoArgumento(a.value(2));
    const QVariant momento = a.value(2);
    billoflading::server::OcorrenciaDoCtrc o;
    o.filialLancamento = a.text(0);
    o.controle = a.text(1);
    o.dataDaOcorrencia = momento.metaType().id() == QMetaType::QDateTime ? momento.toDateTime() : QDateTime(dia, QTime(0, 0));
    if (!o.dataDaOcorrencia.isValid())
        throw data::RemoteError(QStringLiteral("refused"), QString::fromUtf8("Data da Ocorrência inválida"));
    o.codigo = a.text(3);
    o.userIdDes = a.text(4);
    o.notaFiscal = a.text(5);
    o.agendamento = billoflading::server::dataDoArgumento(a.value(6));
    o.userIdRem = ctx.db()
                      .scalar(QStringLiteral("Select UserId from USUARIO where Login=:Login"),
                              {data::Param{QStringLiteral("Login"), u.login.trimmed()}})
                      .toString();
    static const QList<db::TableRule> nenhuma;
    return billoflading::server::lancaOcorrenciaDoCtrc(ctx.db(), o, registro ? registro->tableRules() : nenhuma,
                                                       appserver::providerWriter(ctx));
}

// ObservacaoDaOcorrenciaCnh(Filial, Lancamento, text): gravaObservacaoDaOcorrencia with the
// session's branch and login; answers whether a line was stored.
QVariant observacaoDaOcorrenciaCnh(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    const appserver::UserIdentity u = ctx.session().user();
    return billoflading::server::gravaObservacaoDaOcorrencia(ctx.db(), a.text(0), a.text(1), a.text(2), u.branch, u.login);
}

void registraServidorPorNumero(appserver::Server &server, appserver::DbService *database)
{
    using appserver::MethodRight;
    const QString licenca = QLatin1String(remote::identity::Licenca.progId);
    const QString operacional = QLatin1String(remote::identity::Operacional.progId);
    server.methods().add(licenca, QStringLiteral("ConsultaCtrcVantorel"), MethodRight::menu(billoflading::server::telasPorNumero()),
                         consultaCtrcVantorel);
    server.methods().add(operacional, QStringLiteral("AtualizaDataDeEntregaCnh"),
                         MethodRight::menu({QStringLiteral("Form_BaixaCtrcVantorel")}), atualizaDataDeEntregaCnh);
    server.methods().add(operacional, QStringLiteral("EmissaoAlterada"),
                         MethodRight::menu({QStringLiteral("Form_BaixaCtrcVantorel"), QStringLiteral("Form_EstornoCtrcVantorel")}),
                         emissaoAlterada);
    const MethodRight ocorrencia = MethodRight::menu({QStringLiteral("Form_OcorrenciaCtrcVantorel")});
    // the rules are read at each call: modules registered later add theirs
    const db::ProviderRegistry *registro = database ? &database->providers(operacional) : nullptr;
    server.methods().add(operacional, QStringLiteral("LancaOcorrenciaCnh"), ocorrencia,
                         [registro](appserver::CallContext &ctx, appserver::CallArgs &a) { return lancaOcorrenciaCnh(ctx, a, registro); });
    server.methods().add(operacional, QStringLiteral("ObservacaoDaOcorrenciaCnh"), ocorrencia, observacaoDaOcorrenciaCnh);
    if (!database)
        return;
    database->providers(licenca).add(billoflading::server::providerDeCtrcVantorel());
    database->providers(operacional).add(billoflading::server::providerDeCnhOcoNova());
    // occurrence rows take their Lancamento/Linha from the server's numbering only there
    database->addTableRule(billoflading::server::regraDaOcorrenciaPorNumero());
    auto c = database->database().acquire();
    db::Transaction tx(*c);
    billoflading::server::semeiaMenuPorNumero(*c);
    tx.commit();
}

} // namespace

CV_SERVER_MODULE(billoflading_pornumero, registraServidorPorNumero)
