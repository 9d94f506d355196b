#pragma once
// How the groups of the catalogue add their classes: each group file holds its rows (class,
// code, field, message) and their tests.
#include "fiscaldocs/nfe/rules/ControladorRegrasNFe.h"

#include <QHash>

namespace cv::fiscal::nfe {

// A document rule, or an item rule whose test runs for each item.
template <class Regra = TfdNFeRegraDeTabela>
TfdClasseDeRegraNFe::Fabrica fabricaDeRegraDeTabela(FalhaDeRegraNFe falha)
{
    return [falha](const QString &name, TVersaoManual versao, const QString &mensagem, const QString &codigo,
                   const QString &fieldName) -> std::unique_ptr<TfdNFeRule> {
        return std::make_unique<Regra>(falha, name, versao, mensagem, codigo, fieldName);
    };
}

void RegistrarRegrasDaIdentificacao(QHash<QString, TfdClasseDeRegraNFe> &catalogo);
void RegistrarRegrasDosParticipantes(QHash<QString, TfdClasseDeRegraNFe> &catalogo);
void RegistrarRegrasDosItens(QHash<QString, TfdClasseDeRegraNFe> &catalogo);
void RegistrarRegrasDosTotais(QHash<QString, TfdClasseDeRegraNFe> &catalogo);

}  // namespace cv::fiscal::nfe
