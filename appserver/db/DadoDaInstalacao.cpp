/*
 * Reads and seeds single values by key in one table; seeding goes through the same read first, so
 * blank stored text counts as no value.
 */
#include "appserver/db/DadoDaInstalacao.h"

#include "appserver/db/Database.h"
#include "appserver/db/Schema.h"

namespace cv::db {

namespace {
data::Param texto(const char *nome, const QString &valor) { return data::Param{QString::fromLatin1(nome), valor, data::FieldType::String}; }
} // namespace

QString dadoDaInstalacao(Connection &c, const QString &chave)
{
    return c.scalar(QStringLiteral("Select Valor from DadoDaInstalacao where Chave=:C"), {texto("C", chave)}).toString().trimmed();
}

bool gravaDadoDaInstalacaoSeVazio(Connection &c, const QString &chave, const QString &valor)
{
    if (valor.trimmed().isEmpty() || !dadoDaInstalacao(c, chave).isEmpty())
        return false;
    Transaction tx(c);
    // Fills a row that exists with a null or blank value; a key with no row matches nothing here
    // and is left to the insert that follows.
    c.exec(QStringLiteral("Update DadoDaInstalacao set Valor=:V where Chave=:C"), {texto("C", chave), texto("V", valor.trimmed())});
    insertIfMissing(c, QStringLiteral("DadoDaInstalacao"), {QStringLiteral("Chave")}, {QStringLiteral("Chave"), QStringLiteral("Valor")},
                    {chave, valor.trimmed()});
    tx.commit();
    return true;
}

} // namespace cv::db
