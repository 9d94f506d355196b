/*
 * Connects the shared record engine to the collection's own error type. A request to
 * layoutDeArquivo goes to carregaLayout when the name is new, and the load runs inside
 * comRegistros, which passes a FixedWidthError to erroDoRegistro and raises the reworded result.
 * Callers therefore meet one kind of exception for a bad table, a bad line or a record that cannot
 * be written.
 */
#include "collection/engine/Registros.h"

#include "collection/engine/Titulo.h"

#include <map>

namespace cv::collection {

namespace {

// Formatar cuts as well as fills, so a text too long for its field is shortened here without an
// error.
QString normaliza(const QString &texto, int largura, bool esquerda, QChar preenchimento)
{
    return Formatar(texto, largura, esquerda, preenchimento);
}

}  // namespace

std::shared_ptr<const text::FileLayout> carregaLayout(const QString &caminho)
{
    return comRegistros([&] { return text::FileLayout::load(caminho, normaliza); });
}

const text::FileLayout &layoutDeArquivo(const QString &nome)
{
    // Main thread only, as the whole engine.
    static std::map<QString, std::shared_ptr<const text::FileLayout>> carregados;
    // A table enters the map only after it has loaded. If the load raises, nothing is stored and
    // the next request for the name tries again.
    auto it = carregados.find(nome);
    if (it == carregados.end())
        it = carregados.emplace(nome, carregaLayout(QString::fromUtf16(kPastaDosLayouts) + u'/' + nome + ".layout")).first;
    // The reference stays good for later calls: entries are not erased, and the map's shared_ptr
    // keeps the table alive.
    return *it->second;
}

ErroDeCobranca erroDoRegistro(const text::FixedWidthError &e)
{
    using P = text::FixedWidthError::Problem;
    switch (e.problem) {
    case P::BadValue:
        // The found text and the field name go in with one arg call, so a "%5" inside the file's
        // text is not mistaken for a placeholder.
        return ErroDeCobranca(QString::fromUtf8("Linha %1 do arquivo, posições %2-%3: \"%4\" não é um valor válido (%5)")
                                  .arg(e.line)
                                  .arg(e.start)
                                  .arg(e.end)
                                  .arg(e.found, e.field));
    case P::ShortLine:
        return ErroDeCobranca(
            QString::fromUtf8("Linha %1 do arquivo, posições %2-%3: a linha tem só %4 caracteres (\"%5\")")
                .arg(e.line)
                .arg(e.start)
                .arg(e.end)
                .arg(e.width)
                .arg(e.found));
    case P::BadWidth:
        // A start above 0 points at one field that came out too wide; otherwise the width is that
        // of the whole record.
        if (e.start > 0)
            return ErroDeCobranca(
                QString::fromUtf8("O registro %1 do título %2 não foi gerado: o campo %3-%4 ficaria com %5 caracteres")
                    .arg(e.record, e.who)
                    .arg(e.start)
                    .arg(e.end)
                    .arg(e.width));
        return ErroDeCobranca(QString::fromUtf8("O registro %1 do título %2 não foi gerado: ficaria com %3 caracteres")
                                  .arg(e.record, e.who)
                                  .arg(e.width));
    case P::NoValue:
        return ErroDeCobranca(QString::fromUtf8("O registro %1 do título %2 não foi gerado: o campo %3 (%4-%5) não tem valor")
                                  .arg(e.record, e.who, e.field)
                                  .arg(e.start)
                                  .arg(e.end));
    // Leaves for the return after the switch, which also covers a value outside the enumeration.
    case P::BadTable:
        break;
    }
    return ErroDeCobranca(QString::fromUtf8("Tabela de layout inválida: %1").arg(QString::fromUtf8(e.what())));
}

QString identificacaoDoTitulo(const TbolTitulo &t)
{
    return QString::fromUtf8("(Seu número: %1 / Nosso número: %2)").arg(t.SeuNumero.trimmed(), t.NossoNumero.trimmed());
}

}  // namespace cv::collection
