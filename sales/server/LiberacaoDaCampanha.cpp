#include "sales/server/LiberacaoDaCampanha.h"

#include "appserver/db/Database.h"
#include "appserver/db/Numbering.h"
#include "platform/text/NumberFormat.h"
#include "sales/campaigns/Consultas.h"

namespace cv::sales::server {

namespace sql = consultas;
using data::FieldType;
using data::Param;
using data::Params;

namespace {

QString lt(const char *t) { return QString::fromUtf8(t); }
QString textoDe(const QVariant &v) { return v.isNull() ? QString() : v.toString().trimmed(); }

} // namespace

// The release's rules are the server's: the campaign is named by the branch and
// number the entry lists (every branch's campaigns are listed there); its row is locked first,
// so a second release queues and then finds it released. The balances are those of the
// campaign's branch, whose materials the campaign's rows name, and the movements are that
// branch's too; the user is the session's. A material short of the campaign's total, or no
// longer registered, refuses the whole release, naming each such material, before anything is
// written; the conditional lowering still guards against a release of another campaign that
// took the same material meanwhile, and undoes everything then.
ResultadoDaLiberacao liberaCampanha(db::Connection &c, const QString &filial, const QString &campanha, const QuemMovimenta &quem)
{
    const Params chave{Param{lt("Filial"), filial.trimmed()}, Param{lt("CodigoDaCampanha"), campanha.trimmed()}};
    if (filial.trimmed().isEmpty() || campanha.trimmed().isEmpty() || db::lockRow(c, lt("CampanhaVRK"), chave) == 0)
        return {false, lt("Campanha não encontrada!")};
    const data::DataPacket k = c.query(QLatin1String(sql::CampanhaALiberar), chave);
    if (k.rows.isEmpty())
        return {false, lt("Campanha não encontrada!")};
    const data::Row &r = k.rows.first();
    if (textoDe(r.value(0)) == QLatin1String("SIM"))
        return {false, lt("A Campanha já foi Liberada para baixa de estoque!")};
    if (textoDe(r.value(1)) == QLatin1String("SIM"))
        return {false, lt("Campanha de Protocolo Avulso não tem baixa de estoque!")};
    if (textoDe(r.value(2)) == QLatin1String(sql::DocumentoImpresso))
        return {false, lt("Campanha Indisponível para Liberação... A Campanha esta ") + textoDe(r.value(2))};
    if (textoDe(r.value(3)) == QLatin1String("SIM"))
        return {false, lt("A Campanha já teve suas Notas Fiscais geradas!")};
    const QString cnpj = textoDe(r.value(4));
    const QString observacao = (lt("CAMPANHA ") + campanha.trimmed() + u' ' + textoDe(r.value(5))).trimmed();

    struct Total {
        QString codigo;
        double quantidade;
    };
    QList<Total> totais;
    QStringList faltam;
    for (const data::Row &t : c.query(QLatin1String(sql::TotaisDaCampanha), chave).rows) {
        const QString codigo = textoDe(t.value(0));
        const double quantidade = t.value(1).toDouble(), saldo = t.value(2).toDouble();
        if (t.value(3).toInt() == 0)
            faltam << codigo + lt(" não cadastrado");
        else if (quantidade > saldo)
            faltam << lt("%1 (na campanha %2, saldo %3)")
                          .arg(codigo, text::formatFloat(u"0.000", quantidade), text::formatFloat(u"0.000", saldo));
        totais.append({codigo, quantidade});
    }
    if (!faltam.isEmpty())
        return {false, lt("Saldo insuficiente para a baixa desta Campanha! Produtos: ") + faltam.join(lt("; "))};

    const QuemMovimenta daFilial{quem.login, filial.trimmed(), quem.agora};
    for (const Total &t : totais) {
        if (!(t.quantidade > 0))
            continue;
        const Params material{Param{lt("Filial"), filial.trimmed()}, Param{lt("CodigoDoProduto"), t.codigo},
                              Param{lt("Quantidade"), t.quantidade, FieldType::Float}};
        if (c.exec(QLatin1String(sql::BaixaSaldo), material) != 1)
            throw data::RemoteError(lt("check"), lt("Saldo insuficiente para a baixa desta Campanha! Produtos: %1. Nenhum saldo foi alterado.")
                                                     .arg(t.codigo));
        gravaMovimento(c, {lt("CAMPANHA"), filial.trimmed(), t.codigo, cnpj, filial.trimmed(), campanha.trimmed(), observacao, 0, t.quantidade, {}},
                       daFilial);
    }
    c.exec(QLatin1String(sql::MarcaCampanhaLiberada), chave);
    return {true, {}};
}

} // namespace cv::sales::server
