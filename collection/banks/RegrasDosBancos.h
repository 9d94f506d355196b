#pragma once
// A bank's boleto rules: name, check digit of the nosso número, free field of the bar code
// and the printed texts. Each bank file (BancoNNN.cpp) registers its row.
#include "collection/engine/Enumeracoes.h"
#include "collection/engine/LinhasDoRetorno.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace cv::collection {

class TbolTitulo;
class TbolCobranca;

// Printed kind tables; kSemEspecie leaves the text empty.
enum class TabelaDeEspecies { kSemEspecie, A, B, C, D, RC };

struct RegraDeBanco {
    const char *codigo;
    const char *nome;   // UTF-8, as GetNomeBanco answers it
    bool cnab;          // false: remittance and return answer "não está disponível"
    std::function<QString(const TbolTitulo &)> digito;
    std::function<QString(const TbolTitulo &)> campoLivre;
    std::function<void(const TbolTitulo &, QString &, QString &, QString &)> textos;
    TabelaDeEspecies especies;
    // Boleto-only banks: LerRetorno's message when it is not the usual one.
    const char *mensagemDoRetorno = nullptr;
    // Published as CalcularDigitoNossoNumero2 when set.
    std::function<QString(const TbolTitulo &)> segundoDigito = {};
    // The bank's file operations, published as GerarRemessa and LerRetorno when set.
    std::function<bool(TbolCobranca &, QStringList &)> gerarRemessa = {};
    std::function<bool(TbolCobranca &, const LinhasDoRetorno &)> lerRetorno = {};
    // The texts of the bank's return codes, published as VerificaOcorrenciaOriginal
    // (occurrence, layout) and VerificaMotivoRejeicaoComando (occurrence, reason, layout).
    std::function<QString(const QString &, TLayoutArquivo)> verificaOcorrencia = {};
    std::function<QString(const QString &, const QString &, TLayoutArquivo)> verificaMotivo = {};
    // Published as CalcularDigitoDuploNossoNumero when set: the two digits a bank that writes
    // its nosso número with a double digit puts after it.
    std::function<QString(const TbolTitulo &)> digitoDuplo = {};
};

QString especieImpressa(TabelaDeEspecies tabela, TEspecieDocumento especie);

}  // namespace cv::collection
