#pragma once
// The rules controller: registers the rules of a set in the manual's order, gives each the
// document, skips the rules the caller excepts and stops at the first violation. Set 0 is the
// four fix-ups (before the XML is written), set 1 the rejection rules of the package's manual
// (after the XML is in the batch).
#include "fiscaldocs/nfe/rules/RegrasNFe.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace cv::fiscal::nfe {

// One registration of a list: the rule's code, its class and the arguments it gets.
struct TfdRegistroRegraNFe
{
    QString Name;
    QString Classe;
    TVersaoManual VersaoManual;
    QString Mensagem, Codigo, FieldName;
};

// A rule class of the catalogue: its registration by default and how to create it.
struct TfdClasseDeRegraNFe
{
    using Fabrica = std::function<std::unique_ptr<TfdNFeRule>(const QString &name, TVersaoManual versao,
                                                                const QString &mensagem, const QString &codigo,
                                                                const QString &fieldName)>;
    QString Mensagem, Codigo, FieldName;
    Fabrica Criar;
};

// The catalogue's classes by name; null for a class not in it.
const TfdClasseDeRegraNFe *ClasseDeRegraNFe(const QString &classe);

class TfdControllerRulesNFe
{
public:
    TfdControllerRulesNFe() = default;
    void SetDataSet(TfdXMLDataSetNFe *documento) { m_documento = documento; }
    void SetExcecoes(const QString &excecoes) { m_excecoes = excecoes; }
    void SetVersaoEsquema(TVersaoEsquema versao) { m_esquema = versao; }

    void Executar(int conjunto);

    // The registrations of set 1 for a package, in order, with their per-list arguments:
    // EfdNFeVersaoManualException for a package without a manual, none for vm30.
    static QList<TfdRegistroRegraNFe> Lista(TVersaoEsquema esquema);

private:
    void registrar(int conjunto);
    std::vector<std::unique_ptr<TfdNFeRule>> m_regras;
    TfdXMLDataSetNFe *m_documento = nullptr;
    QString m_excecoes;
    TVersaoEsquema m_esquema = TVersaoEsquema::pl_008a;
};

// Runs a set over the component's document with its exceptions and package.
void ExecutarRegras(TfdNFeDataSets &componente, int conjunto);
// Has the component's Salvar run the sets its switches ask for.
void LigarRegras(TfdNFeDataSets &componente);

}  // namespace cv::fiscal::nfe
