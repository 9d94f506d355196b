#include "collection/server/RetornoNoServidor.h"

#include "appserver/db/Database.h"
#include "billing/RegrasDoRecebimento.h"
#include "billing/server/BaixaDeFatura.h"
#include "collection/RetornoDoBanco.h"
#include "platform/data/Provider.h"
#include "platform/text/DateFormat.h"

#include <QCryptographicHash>

#include <algorithm>

namespace cv::collection::server {

namespace {

using data::FieldType;
using data::Param;
using data::Params;

[[noreturn]] void recusaDoRetorno(const QString &m) { throw data::RemoteError(QStringLiteral("denied"), m); }

Param par(const char *n, const QVariant &v) { return Param{QLatin1String(n), v}; }
Param diaDoRetorno(const char *n, QDate d)
{
    return d.isValid() ? Param{QLatin1String(n), QDateTime(d, QTime(0, 0), Qt::UTC), FieldType::DateTime}
                       : Param{QLatin1String(n), QVariant(QMetaType(QMetaType::QDateTime)), FieldType::DateTime};
}

constexpr auto NaoLocalizada = "FATURA NAO LOCALIZADA NA BASE DE DADOS";

struct Linha {
    QString empresa, fatura, serie, ordem, baixou, ocorrencia;
};

struct Achada {
    bool achou = false;
    QString cliente, portador;
    double saldo = 0;
    bool jaAplicada = false;   // this bank's occurrence on that date is already among its rows
};

Params chaveDe(const DetalheDoRetorno &d)
{
    return {par("Empresa", d.empresa), par("Fatura", d.fatura), par("Serie", d.serie), par("Ordem", d.ordem)};
}

// The "RETORNO" rows of the duplicata that already hold this bank's occurrence on that date.
QString retornosIguais(const DetalheDoRetorno &d)
{
    return QStringLiteral("CONTARECEBERDUPLICATAREMRET where Empresa=:Empresa and Fatura=:Fatura and SerieDaFatura=:Serie and "
                          "Ordem=:Ordem and TipoDeOcorrencia='RETORNO' and Banco=:Banco and CodigoDaOcorrencia=:Codigo and ")
        + (d.dataDaOcorrencia.isValid() ? QStringLiteral("DataDaOcorrencia=:Data") : QStringLiteral("DataDaOcorrencia is null"));
}

Params doRetornoIgual(const DetalheDoRetorno &d, const QString &banco)
{
    return chaveDe(d) + Params{par("Banco", banco), par("Codigo", d.ocorrencia), diaDoRetorno("Data", d.dataDaOcorrencia)};
}

// The duplicata and whether the detail is already on it, in one statement.
Achada porChave(db::Connection &c, const DetalheDoRetorno &d, const QString &banco)
{
    const data::DataPacket r = c.query(
        QStringLiteral("Select C.RazaoSocial, CRD.Portador, CRD.Saldo, (Select Count(*) from ") + retornosIguais(d)
            + QStringLiteral(") from CONTARECEBER CR, CONTARECEBERDUPLICATA CRD, CLIENTE C where CR.Empresa=CRD.Empresa and "
                             "CR.Fatura=CRD.Fatura and CR.SerieDaFatura=CRD.SerieDaFatura and CR.Cnpj=C.Cnpj and "
                             "CRD.Empresa=:Empresa and CRD.Fatura=:Fatura and CRD.SerieDaFatura=:Serie and CRD.Ordem=:Ordem"),
        doRetornoIgual(d, banco));
    if (r.rows.isEmpty() || r.rows.first().value(0).toString().trimmed().isEmpty())
        return {};
    const data::Row &l = r.rows.first();
    return {true, l.value(0).toString().trimmed(), l.value(1).toString().trimmed(), l.value(2).toDouble(), l.value(3).toLongLong() > 0};
}

// The second look-up only where the layout gives a nosso número.
bool porNossoNumero(db::Connection &c, DetalheDoRetorno &d, const QString &banco)
{
    if (d.nossoNumero.trimmed().isEmpty())
        return false;
    const data::DataPacket r =
        c.query(QStringLiteral("Select Empresa, Fatura, SerieDaFatura, Ordem from CONTARECEBERDUPLICATA where NossoNumero=:Numero "
                               "and Banco=:Banco"),
                {par("Numero", d.nossoNumero.trimmed()), par("Banco", banco)});
    if (r.rows.isEmpty())
        return false;
    const data::Row &l = r.rows.first();
    d.empresa = l.value(0).toString();
    d.fatura = l.value(1).toString();
    d.serie = l.value(2).toString();
    d.ordem = l.value(3).toString();
    return true;
}

bool jaAplicada(db::Connection &c, const DetalheDoRetorno &d, const QString &banco)
{
    return !c.scalar(QStringLiteral("Select Linha from ") + retornosIguais(d), doRetornoIgual(d, banco)).isNull();
}

QString dataDoHistorico(QDate d) { return d.isValid() ? text::dateToStr(d) : QString(); }

// What each occurrence code of the file's bank means, read once per code and file.
struct OcorrenciasDoArquivo {
    struct Texto {
        QString descricao, tipo;
    };
    const Texto &de(db::Connection &c, const QString &banco, const QString &codigo)
    {
        auto i = lidas.find(codigo);
        if (i != lidas.end())
            return *i;
        Texto t;
        const data::DataPacket oc = c.query(QStringLiteral("Select Descricao, TipoRetorno from BANCOOCORRENCIARETORNO where Banco=:Banco "
                                                           "and Codigo=:Codigo"),
                                            {par("Banco", banco), par("Codigo", codigo)});
        if (!oc.rows.isEmpty()) {
            t.descricao = oc.rows.first().value(0).toString().trimmed();
            t.tipo = oc.rows.first().value(1).toString().trimmed();
        }
        return *lidas.insert(codigo, t);
    }
    QHash<QString, Texto> lidas;
};

void gravaRetorno(db::Connection &c, const DetalheDoRetorno &d, const QString &banco, const QString &conta, const QString &nomeArquivo,
                  const Quem &quem)
{
    // the next line of the duplicata taken in the insert itself, and its answer never waited for
    c.execUnread(QStringLiteral("Insert into CONTARECEBERDUPLICATAREMRET (Empresa, Fatura, SerieDaFatura, Ordem, Linha, CodigoDaConta, "
                          "Banco, CodigoDaOcorrencia, TipoDeOcorrencia, DataDaOcorrencia, DebitoCreditoEmConta, DataDeProcessamento, "
                          "Usuario, ValorDaDespesa, OutrasDespesas, Iof, CodigoRejeicao1, CodigoRejeicao2, CodigoRejeicao3, "
                          "NomeArquivo) Select :Empresa, :Fatura, :Serie, :Ordem, Coalesce(Max(Linha), 0) + 1, :Conta, :Banco, :Codigo, "
                          "'RETORNO', :Data, :Credito, :Agora, :Usuario, :Tarifa, :Outras, :Iof, :M1, :M2, :M3, :Nome from "
                          "CONTARECEBERDUPLICATAREMRET where Empresa=:Empresa and Fatura=:Fatura and SerieDaFatura=:Serie and "
                          "Ordem=:Ordem"),
           chaveDe(d) + Params{par("Conta", conta), par("Banco", banco), par("Codigo", d.ocorrencia),
                               diaDoRetorno("Data", d.dataDaOcorrencia), diaDoRetorno("Credito", d.dataDoCredito),
                               Param{QStringLiteral("Agora"), quem.agora, FieldType::DateTime}, par("Usuario", quem.login),
                               par("Tarifa", d.tarifa), par("Outras", d.outrasDespesas), par("Iof", d.iof), par("M1", d.motivos[0]),
                               par("M2", d.motivos[1]), par("M3", d.motivos[2]),
                               par("Nome", nomeArquivo.isEmpty() ? QVariant() : QVariant(nomeArquivo))});
}

Linha aplica(db::Connection &c, DetalheDoRetorno d, const QString &banco, OcorrenciasDoArquivo &ocorrencias, const QString &nomeArquivo,
             const Quem &quem, const QString &filial)
{
    Achada a = porChave(c, d, banco);
    if (!a.achou && porNossoNumero(c, d, banco))
        a = porChave(c, d, banco);
    Linha l{d.empresa, d.fatura, d.serie, d.ordem, QStringLiteral("NAO"), QString()};
    const OcorrenciasDoArquivo::Texto &oc = ocorrencias.de(c, banco, d.ocorrencia);
    const QString &descricao = oc.descricao, &tipo = oc.tipo;
    l.ocorrencia = d.ocorrencia.trimmed().isEmpty() || d.empresa.trimmed().isEmpty()
                       ? QString::fromLatin1(NaoLocalizada)
                       : (d.ocorrencia + QStringLiteral(" - ") + descricao).left(100);
    if (!a.achou || (tipo != u"I" && tipo != u"C"))
        return l;
    // a detail that is already on the duplicata: nothing again, neither the receipt nor its row
    if (a.jaAplicada) {
        l.ocorrencia = (l.ocorrencia + QStringLiteral(" (JA PROCESSADA)")).left(100);
        return l;
    }
    if (tipo == u"C" && billing::centavos(a.saldo) != 0) {
        billing::server::PedidoDeBaixa b;
        b.chave = {d.empresa.trimmed(), d.fatura.trimmed(), d.serie.trimmed()};
        b.ordem = d.ordem.trimmed();
        b.valor = d.valorPago + d.juros;
        b.tipo = billing::recebimento::tipoDaBaixa(b.valor, a.saldo, false);
        b.data = QDateTime(d.dataDaOcorrencia, QTime(0, 0), Qt::UTC);
        b.observacao = QStringLiteral("Retorno Banco %1 NO DIA %2 CREDITO EM CONTA EM %3")
                           .arg(descricao, dataDoHistorico(d.dataDaOcorrencia), dataDoHistorico(d.dataDoCredito));
        b.portador = a.portador;
        b.cliente = a.cliente;
        b.tarifa = d.tarifa;
        b.outrasDespesas = d.outrasDespesas;
        b.iof = d.iof;
        b.origem = QStringLiteral("A");
        b.banco = banco;
        b.ocorrencia = d.ocorrencia;
        if (d.dataDoCredito.isValid())
            b.dataDoCredito = QDateTime(d.dataDoCredito, QTime(0, 0), Qt::UTC);
        for (int i = 0; i < 3; ++i)
            b.motivos[i] = d.motivos[i];
        try {
            billing::server::baixaFatura(c, b, {quem.login, filial, quem.agora});
        } catch (const billing::ErroDoRazao &e) {
            recusaDoRetorno(QStringLiteral("Linha %1: %2").arg(d.linha).arg(e.mensagem()));
        }
        l.baixou = QStringLiteral("SIM");
    }
    // the row ProcessaRetornoBanco writes, its checks made above
    gravaRetorno(c, d, banco, a.portador, nomeArquivo, quem);
    return l;
}

} // namespace

bool processaRetornoBanco(db::Connection &c, const DetalheDoRetorno &d, const QString &banco, const QString &nomeArquivo,
                          const Quem &quem)
{
    const data::DataPacket dup = c.query(QStringLiteral("Select Portador from CONTARECEBERDUPLICATA where Empresa=:Empresa and "
                                                        "Fatura=:Fatura and SerieDaFatura=:Serie and Ordem=:Ordem"),
                                         chaveDe(d));
    if (dup.rows.isEmpty())
        recusaDoRetorno(QStringLiteral("Duplicata %1-%2-%3-%4 não encontrada.")
                            .arg(d.empresa.trimmed(), d.fatura.trimmed(), d.serie.trimmed(), d.ordem.trimmed()));
    if (jaAplicada(c, d, banco))
        return false;
    gravaRetorno(c, d, banco, dup.rows.first().value(0).toString().trimmed(), nomeArquivo, quem);
    return true;
}

data::DataPacket processaArquivoRetornoBanco(db::Connection &c, const QString &nomeArquivo, const QByteArray &conteudo,
                                             const Quem &quem, const QString &filial)
{
    ArquivoDeRetorno arquivo;
    try {
        arquivo = leRetornoDoBanco(conteudo);
    } catch (const ErroDoRetorno &e) {
        recusaDoRetorno(e.mensagem);
    }
    const QString hash = QString::fromLatin1(QCryptographicHash::hash(conteudo, QCryptographicHash::Sha256).toHex());
    const auto recusaSeJaImportado = [&] {
        const data::DataPacket antes = c.query(
            QStringLiteral("Select DataDeImportacao, Usuario, NomeArquivo from RetornoBancoArquivo where Hash=:Hash"), {par("Hash", hash)});
        if (!antes.rows.isEmpty()) {
            const data::Row &r = antes.rows.first();
            recusaDoRetorno(QString::fromUtf8("Este arquivo de retorno já foi importado em %1 por %2 (%3). Nada foi gravado.")
                       .arg(r.value(0).toDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")), r.value(1).toString().trimmed(),
                            r.value(2).toString().trimmed()));
        }
    };
    recusaSeJaImportado();
    const QString nome = nomeArquivo.section(u'/', -1).section(u'\\', -1).left(255);
    // first: a second workstation importing the same file at once stops on the key, and is
    // answered as a later repeat once the first one's import is in
    c.execScript(QStringLiteral("SAVEPOINT RetornoBancoArquivo"));
    try {
        c.exec(QStringLiteral("Insert into RetornoBancoArquivo (Hash, Banco, NomeArquivo, Usuario, DataDeImportacao) values (:Hash, "
                              ":Banco, :Nome, :Usuario, :Agora)"),
               {par("Hash", hash), par("Banco", arquivo.banco), par("Nome", nome), par("Usuario", quem.login),
                Param{QStringLiteral("Agora"), quem.agora, FieldType::DateTime}});
    } catch (const db::DbError &e) {
        if (e.code() != QLatin1String("key-violation"))
            throw;
        c.execScript(QStringLiteral("ROLLBACK TO SAVEPOINT RetornoBancoArquivo"));
        recusaSeJaImportado();
        throw;
    }
    c.execScript(QStringLiteral("RELEASE SAVEPOINT RetornoBancoArquivo"));
    QList<Linha> log;
    OcorrenciasDoArquivo ocorrencias;
    for (const DetalheDoRetorno &d : arquivo.detalhes)
        log << aplica(c, d, arquivo.banco, ocorrencias, nome, quem, filial);
    std::stable_sort(log.begin(), log.end(), [](const Linha &a, const Linha &b) {
        return std::tie(a.empresa, a.fatura, a.serie, a.ordem) < std::tie(b.empresa, b.fatura, b.serie, b.ordem);
    });
    data::DataPacket r;
    r.fields = {{QStringLiteral("Empresa"), FieldType::String, 2},  {QStringLiteral("Fatura"), FieldType::String, 8},
                {QStringLiteral("Serie"), FieldType::String, 3},    {QStringLiteral("Ordem"), FieldType::String, 7},
                {QStringLiteral("Baixou"), FieldType::String, 3},   {QStringLiteral("Ocorrencia"), FieldType::String, 100}};
    for (const Linha &l : log)
        r.rows << data::Row{l.empresa, l.fatura, l.serie, l.ordem, l.baixou, l.ocorrencia};
    return r;
}

} // namespace cv::collection::server
