/*
 * Pure text rules without window or server: they trim what was typed, check it and build codes and
 * keys. VerificaRota and MontaChaveDaRota report a refusal in their return value instead of
 * showing it, so the calling screen decides what to display.
 */
#include "freight/telas/RegrasTabela.h"

#include "shell/ConsultaComum.h"
#include "shell/Formatacao.h"

namespace cv::freight {

// Works on the text, keeping the zeros: "00009" at width 5 gives "00010".
QString ProximoCodigo(const QString &ultimo, int largura)
{
    return shell::IncrementaComZeros(ultimo.trimmed(), 1, largura);
}

// Text comparison matches numeric order only for codes of equal width: "00010" beats "00009", but
// "9" beats "10". Blank entries never win.
QString MaiorCodigo(const QStringList &codigos)
{
    QString maior;
    for (const auto &c : codigos)
        if (c.trimmed() > maior)
            maior = c.trimmed();
    return maior;
}

// The empty mask is tested first, so its punctuation never reaches the CPF conversion.
QString ChaveDaTabelaDigitada(const QString &digitada)
{
    if (shell::MascaraCnpjVazia(digitada))
        return {};
    return shell::CpfDoTextoDoCnpj(digitada).trimmed();
}

// The first failing check wins: both access types, then both keys. "NAO ESPECIFICADO" is the one
// type allowed without a key.
RecusaDaRota VerificaRota(const QString &acessarOrigem, const QString &acessarDestino, const QString &chaveOrigem,
                          const QString &chaveDestino)
{
    static const QLatin1String naoEspecificado("NAO ESPECIFICADO");
    if (acessarOrigem.trimmed().isEmpty())
        return RecusaDaRota::SemAcessoOrigem;
    if (acessarDestino.trimmed().isEmpty())
        return RecusaDaRota::SemAcessoDestino;
    if (chaveOrigem.trimmed().isEmpty() && acessarOrigem.trimmed() != naoEspecificado)
        return RecusaDaRota::SemChaveOrigem;
    if (chaveDestino.trimmed().isEmpty() && acessarDestino.trimmed() != naoEspecificado)
        return RecusaDaRota::SemChaveDestino;
    return RecusaDaRota::Nenhuma;
}

ChaveDaRota MontaChaveDaRota(const EntradaDaChave &e)
{
    ChaveDaRota r;
    const QString tipo = e.tipo.trimmed();
    // Returns a copy with the message set and `ok` still false.
    auto recusa = [&](const char *mensagem) {
        r.erro = QString::fromUtf8(mensagem);
        return r;
    };
    if (tipo == QLatin1String("UF + CIDADE") && e.cidade.trimmed().isEmpty())
        return recusa("Informe a Cidade, é um item obrigatório");
    if ((tipo == QLatin1String("UF") || tipo == QLatin1String("UF + CIDADE")) && e.uf.trimmed().isEmpty())
        return recusa("Informe a Uf, é um item obrigatório");
    if (tipo == QLatin1String("FILIAL") && e.filial.trimmed().isEmpty())
        return recusa("Informe a Filial, é um item obrigatório");
    if (tipo == QLatin1String("INTERVALO DE CEP")) {
        if (e.cepInicial.trimmed().isEmpty() || e.cepFinal.trimmed().isEmpty())
            return recusa("Informe o cep inicial e final, são itens obrigatório");
        // Compared as text, so both CEPs need the same layout. Equal ends pass.
        if (e.cepInicial.trimmed() > e.cepFinal.trimmed())
            return recusa("Cep inicial é menor que o final");
    }
    // A type matched by no branch below still succeeds, with an empty key.
    r.ok = true;
    // List items are cut to their code: "SP  SAO PAULO" with city "Campinas" gives "SP CAMPINAS"
    // for "UF + CIDADE".
    if (tipo == QLatin1String("FILIAL"))
        r.chave = e.filial.left(2);
    else if (tipo == QLatin1String("UF"))
        r.chave = e.uf.left(2);
    else if (tipo == QLatin1String("UF + CIDADE"))
        r.chave = e.uf.left(2) + u' ' + e.cidade.trimmed().toUpper();
    else if (tipo == QLatin1String("INTERVALO DE CEP"))
        r.chave = e.cepInicial.trimmed() + u' ' + e.cepFinal.trimmed();
    else if (tipo == QLatin1String("TABELA GERAL"))
        r.chave = e.tabelaGeral.trimmed();
    else if (tipo == QLatin1String("REGIAO"))
        r.chave = e.regiao.left(6).trimmed();
    else if (tipo == QLatin1String("REGIOES")) {
        r.chave = e.regioes.left(6).trimmed();
        // The name is read after the 6-character code: "ABC001  NORTE" gives key "ABC001" and
        // product "NORTE".
        r.produto = e.regioes.mid(7, 30).trimmed();
        // Tells the caller to take over the product even when it came out blank.
        r.produtoMuda = true;
    } else if (tipo == QLatin1String("FILIAL DESTINO + REGIAO"))
        r.chave = e.filialDestino.left(2) + u' ' + e.regiao.left(6).trimmed();
    return r;
}

} // namespace cv::freight
