/*
 * Seeds menu rows for a module and grants them to a demonstration profile. The seeding functions
 * narrow down to SemeiaMenuDoModulo, which does the inserts; the demonstration variant adds a
 * database check and a transaction. Grants are copied from the Menu table, so the menu rows must
 * be there before ConcedeAoPerfilDaDemo runs.
 */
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
        // Noted for every line, whether or not its row is already in the table.
        db::anotaLinhaDoMenu(QString::fromLatin1(l.id), descricao, QString::fromLatin1(l.form));
        // Id alone is the key. The values follow the order of colunas: the description fills both
        // DescricaoDoMenu and Comentario, and ContaReduzida stays empty.
        db::insertIfMissing(c, QStringLiteral("Menu"), {QStringLiteral("Id")}, colunas,
                            {QString::fromLatin1(l.id), QString::fromLatin1(l.parent), QString::fromLatin1(modulo), descricao, descricao,
                             QString::fromLatin1(l.conta), QString(), QString::fromLatin1(l.form)});
    }
}

void ConcedeAoPerfilDaDemo(db::Connection &c, const char *filial, const char *modulo, const char *perfil, std::initializer_list<const char *> ids)
{
    const auto p = [](const char *n, const char *v) { return cv::data::Param{QString::fromLatin1(n), QString::fromUtf8(v), cv::data::FieldType::String}; };
    const QString codigo = c.scalar(QStringLiteral("Select CodigoDoPerfil From Perfis where Filial = :F and NomeDoModulo = :M and DescricaoDoPerfil = :D"),
                                    {p("F", filial), p("M", modulo), p("D", perfil)})
                               .toString()
                               .trimmed();
    // Without such a profile in this branch and module nothing is granted, and no error is raised.
    if (codigo.isEmpty())
        return;
    // An id absent from Menu selects no row and adds nothing. NOT EXISTS skips a grant already
    // present, so with two ids, one of them granted before, a run adds one row.
    for (const char *id : ids)
        c.exec(QStringLiteral("INSERT INTO PerfisAcessos (Filial, CodigoDoPerfil, Id, Parent, DescricaoDoMenu, NomeDoModulo, Comentario, Form, Conta) "
                              "SELECT :F, :P, M.Id, M.Parent, M.DescricaoDoMenu, M.NomeDoModulo, M.Comentario, M.Form, M.Conta FROM Menu M "
                              "WHERE M.Id = :I AND NOT EXISTS (SELECT 1 FROM PerfisAcessos PA WHERE PA.Filial = :F AND PA.CodigoDoPerfil = :P AND PA.Id = :I)"),
               {p("F", filial), cv::data::Param{QStringLiteral("P"), codigo, cv::data::FieldType::String}, p("I", id)});
}

void SemeiaMenuDeDemonstracao(db::Connection &c, std::initializer_list<LinhaDeMenu> linhas)
{
    // Any other database is left untouched.
    if (!db::isDemoDatabase(c))
        return;
    db::Transaction tx(c);
    SemeiaMenuOperacional(c, linhas);
    // Reached only when every row went through without an exception.
    tx.commit();
}

} // namespace cv::registers::server
