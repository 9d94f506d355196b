#include "collection/engine/DriverDeBanco.h"

namespace cv::collection {

namespace {
std::map<QString, FabricaDeDriver> &registro()
{
    static std::map<QString, FabricaDeDriver> r;
    return r;
}
}  // namespace

DriverDeBanco::~DriverDeBanco() = default;

void registraDriver(const QString &nomeDaClasse, FabricaDeDriver fabrica)
{
    registro()[nomeDaClasse] = std::move(fabrica);
}

void removeDriver(const QString &nomeDaClasse)
{
    registro().erase(nomeDaClasse);
}

bool driverRegistrado(const QString &nomeDaClasse)
{
    return registro().count(nomeDaClasse) != 0;
}

QStringList driversRegistrados()
{
    QStringList r;
    for (const auto &[nome, fabrica] : registro())
        r.append(nome);
    return r;
}

std::unique_ptr<DriverDeBanco> criaDriver(const QString &nomeDaClasse)
{
    const auto it = registro().find(nomeDaClasse);
    return it == registro().end() ? nullptr : it->second();
}

}  // namespace cv::collection
