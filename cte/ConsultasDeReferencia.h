#pragma once
// The statements of the SEFAZ reference lists (web services and answer codes), shared by the
// screens and the tests that run them on both engines.

#include "platform/data/Provider.h"

#include <QList>
#include <QString>

namespace cv::cte {

struct ConsultaDeReferencia {
    QString sql;
    QList<data::Param> params;
};

inline data::Param textoDeReferencia(const char *nome, const QString &valor)
{
    return data::Param{QLatin1String(nome), valor, data::FieldType::String};
}

inline ConsultaDeReferencia consultaDeServidores(const QString &documento)
{
    return {QStringLiteral("Select * from SpedServidores where Sped=:Sped"), {textoDeReferencia("Sped", documento.trimmed())}};
}

// "%" + the text + "%" with the user's own wildcards taken literally (escape character "!").
inline QString padraoDeDescricao(const QString &texto)
{
    QString t = texto.trimmed();
    t.replace(u'!', QStringLiteral("!!")).replace(u'%', QStringLiteral("!%")).replace(u'_', QStringLiteral("!_"));
    return u'%' + t + u'%';
}

// The codes of `documento` and those kept for both kinds.
enum class PesquisaDeErro { Codigo = 0, Descricao = 1, Todos = 2 };
inline ConsultaDeReferencia consultaDeErros(PesquisaDeErro tipo, const QString &texto, const QString &documento)
{
    ConsultaDeReferencia c{QStringLiteral("Select * from SpedErros where (Sped=:Sped1 or Sped=:Sped2)  "),
                           {textoDeReferencia("Sped1", QStringLiteral("Ambos")), textoDeReferencia("Sped2", documento.trimmed())}};
    if (tipo == PesquisaDeErro::Codigo) {
        c.sql += QStringLiteral("and  CodigoDoErro=:CodigoDoErro ");
        c.params << textoDeReferencia("CodigoDoErro", texto.trimmed());
    } else if (tipo == PesquisaDeErro::Descricao) {
        c.sql += QStringLiteral("and DescricaoDoErro like :DescricaoDoErro escape '!' ");
        c.params << textoDeReferencia("DescricaoDoErro", padraoDeDescricao(texto));
    }
    return c;
}

// "Lista Todos" chosen in the list: every code of the kind, by code.
inline ConsultaDeReferencia listaDeErros(const QString &documento)
{
    return {QStringLiteral("Select * from SpedErros where (Sped=:Tipo or Sped=:Ambos) Order by CodigoDoErro"),
            {textoDeReferencia("Tipo", documento.trimmed()), textoDeReferencia("Ambos", QStringLiteral("Ambos"))}};
}

} // namespace cv::cte
