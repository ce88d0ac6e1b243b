@echo off
rem Runs every test program of this kit and keeps report.txt beside this file
rem up to date (TESTING.txt says what the kit does and how to send the report).
rem   run-tests.cmd            says what the tests touch, offers to start again
rem                            as administrator where the rights are missing,
rem                            and waits for a key first
rem   run-tests.cmd /y         starts at once, with the rights it has
rem   run-tests.cmd /elevated  as started again as administrator
setlocal
cd /d "%~dp0"
echo Shufflo tests: every test program of this folder runs, and report.txt
echo beside this file says how far the run got. The tests change these, and
echo put each back after every test program, also when one fails or is stopped:
kit\run-tests.exe /places
if /i "%~1"=="/y" goto run
if /i "%~1"=="/elevated" goto run
kit\run-tests.exe /rights
set rights=%errorlevel%
if "%rights%"=="0" goto wait
echo.
echo Without administrator rights the tests cannot write into the Windows
echo folder, and the tests that drive the programs skip.
if not "%rights%"=="1" goto wait
set answer=
set /p answer=Start again as administrator? [Y/N] 
if /i not "%answer%"=="y" goto wait
kit\run-tests.exe /elevate
if errorlevel 1 goto refused
echo The tests run in the administrator window that opened.
exit /b 0
:refused
echo Windows did not start it as administrator: the tests run as they are.
:wait
echo Press a key to start, or close this window to stop.
pause >nul

:run
kit\run-tests.exe
set result=%errorlevel%
echo The report: "%~dp0report.txt"
if /i not "%~1"=="/y" pause
exit /b %result%
