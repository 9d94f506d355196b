/*
 * Supplies the provider definition through which cheque books are saved and the table rule naming
 * that provider as a writer of ChequeTaloes. The definition carries guardaDosTaloes as its write
 * check. For each inserted or modified row that guard rebuilds the book from the delta, tests
 * branch and numbering, locks the account's row and hands the book to confereTalao with the stored
 * ones. A refusal leaves as a RemoteError.
 */
#include "finance/server/TaloesDeCheque.h"

#include "appserver/db/Database.h"
#include "appserver/db/Numbering.h"
#include "finance/cheques/RegrasDosTaloes.h"
#include "finance/server/Parametros.h"

namespace cv::finance::server {

namespace sqlt = cheques::consultas;
using data::FieldType;
using data::UpdateKind;
using namespace parametros;

namespace {

QString textoDoTalao(const QVariant &v) { return v.isNull() ? QString() : v.toString().trimmed(); }

// The value the row will hold once saved: an insert reads the new values, a modification reads the
// new one only where its changed bit is set and otherwise the old one. Names match without regard
// to case. A field absent from the delta gives an invalid QVariant, later read as empty text or 0.
QVariant valorNoTalao(const data::Delta &d, const data::DeltaRow &r, const char *nome)
{
    for (int i = 0; i < d.fields.size(); ++i)
        if (d.fields[i].name.compare(QLatin1String(nome), Qt::CaseInsensitive) == 0) {
            if (r.kind == UpdateKind::Insert || (r.kind == UpdateKind::Modify && i < r.changed.size() && r.changed.testBit(i)))
                return r.newValues.value(i);
            return r.oldValues.value(i);
        }
    return {};
}

void guardaDosTaloes(db::Connection &c, const data::Delta &delta, const db::ProviderWriter &)
{
    for (const data::DeltaRow &r : delta.rows) {
        if (r.kind == UpdateKind::Delete)
            continue;
        cheques::TalaoDeCheques t;
        // A book being inserted takes 0 here, whatever id the client sent.
        t.id = r.kind == UpdateKind::Insert ? 0 : valorNoTalao(delta, r, "IDTalao").toLongLong();
        t.ativo = textoDoTalao(valorNoTalao(delta, r, "Ativo"));
        t.inicial = valorNoTalao(delta, r, "ChequeInicial").toLongLong();
        t.final_ = valorNoTalao(delta, r, "ChequeFinal").toLongLong();
        const QString destino = textoDoTalao(valorNoTalao(delta, r, "FilialDestino")), conta = textoDoTalao(valorNoTalao(delta, r, "ContaBancaria"));
        if (destino.isEmpty())
            throw data::RemoteError(QStringLiteral("denied"), QStringLiteral("Informe a Filial de Destino!"));
        // A book of one cheque, 5 to 5, passes; 0 to 10 and 10 to 9 are refused before the lock.
        if (t.inicial <= 0 || t.final_ < t.inicial)
            throw data::RemoteError(QStringLiteral("denied"), QString::fromUtf8("Numeração do talão inválida: %1 a %2").arg(t.inicial).arg(t.final_));
        // the books of one account queue here until the save ends
        db::lockRow(c, QStringLiteral("ContaBancaria"), {pp("CodigoDaConta", conta)});
        QList<cheques::TalaoDeCheques> outros;
        // Has to follow the lock: read earlier, two saves could each miss the other's book.
        for (const data::Row &o : c.query(texto(sqlt::TaloesDaFilialEConta), {pp("FilialDestino", destino), pp("ContaBancaria", conta)}).rows)
            outros << cheques::TalaoDeCheques{o.value(0).toLongLong(), textoDoTalao(o.value(1)), o.value(2).toLongLong(), o.value(3).toLongLong(),
                                              o.value(4).toDateTime().date(), textoDoTalao(o.value(5))};
        if (const std::optional<QString> recusa = cheques::confereTalao(t, outros))
            throw data::RemoteError(QStringLiteral("denied"), *recusa);
    }
}

} // namespace

db::ProviderDef provedorChequeTaloes()
{
    db::ProviderDef def;
    def.name = QLatin1String(sqlt::ProviderChequeTaloes);
    def.sql = texto(sqlt::Talao);
    def.computedFields = {data::FieldDef{QStringLiteral("FilialSigla"), FieldType::String, 9}};
    def.stamped = {db::StampedField{QStringLiteral("Usuario"), db::StampedField::From::Login},
                   db::StampedField{QStringLiteral("Filial"), db::StampedField::From::Branch}};
    def.checkWriteStored = guardaDosTaloes;
    def.servedRowsOnly = true;
    def.allOrNothing = true;
    def.writeMenu = {QStringLiteral("Form_CadastroChequeTaloes")};
    return def;
}

db::TableRule regraDosTaloes()
{
    db::TableRule regra;
    regra.tables = {QStringLiteral("ChequeTaloes")};
    regra.writers = {QLatin1String(sqlt::ProviderChequeTaloes)};
    return regra;
}

} // namespace cv::finance::server
