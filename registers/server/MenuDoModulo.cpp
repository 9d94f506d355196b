#include "registers/server/MenuDoModulo.h"

#include "appserver/db/Database.h"
#include "appserver/db/Schema.h"
#include "appserver/db/SementeDaDemo.h"

namespace cv::registers::server {

void SemeiaMenuOperacional(db::Connection &c, std::initializer_list<LinhaDeMenu> linhas)
{
    SemeiaMenuDoModulo(c, "Operacional", linhas);
}

void SemeiaMenuDoModulo(db::Connection &c, const char *modulo, std::initializer_list<LinhaDeMenu> linhas)
{
    const QStringList colunas{QStringLiteral("Id"), QStringLiteral("Parent"), QStringLiteral("NomeDoModulo"), QStringLiteral("DescricaoDoMenu"),
                              QStringLiteral("Comentario"), QStringLiteral("Conta"), QStringLiteral("ContaReduzida"), QStringLiteral("Form")};
    for (const LinhaDeMenu &l : linhas) {
        const QString descricao = QString::fromUtf8(l.descricao);
        db::anotaLinhaDoMenu(QString::fromLatin1(l.id), descricao, QString::fromLatin1(l.form));
        db::insertIfMissing(c, QStringLiteral("Menu"), {QStringLiteral("Id")}, colunas,
                            {QString::fromLatin1(l.id), QString::fromLatin1(l.parent), QString::fromLatin1(modulo), descricao, descricao,
                             QString::fromLatin1(l.conta), QString(), QString::fromLatin1(l.form)});
    }
}

void SemeiaMenuDeDemonstracao(db::Connection &c, std::initializer_list<LinhaDeMenu> linhas)
{
    if (!db::isDemoDatabase(c))
        return;
    db::Transaction tx(c);
    SemeiaMenuOperacional(c, linhas);
    tx.commit();
}

} // namespace cv::registers::server
